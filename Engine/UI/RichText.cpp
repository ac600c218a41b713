/*
 * Registers the label's text, colour and font size by name, so they are reachable through the
 * TypeRegistry.
 */
#include "Engine/UI/RichText.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void RichText::RegisterType() {
    TypeRegistry::Instance()
        .Register<RichText>("RichText")
        .Field("text", &RichText::text)
        .Field("color", &RichText::color)
        .Field("fontSize", &RichText::fontSize);
}

} // namespace Engine::UI
