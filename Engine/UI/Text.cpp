/*
 * Registers the label's text, colour and font size by name, so they are reachable through the
 * TypeRegistry.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void Text::RegisterType() {
    TypeRegistry::Instance()
        .Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize);
}

} // namespace Engine::UI
