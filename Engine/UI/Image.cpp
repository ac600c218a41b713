/*
 * Registers the tint and sprite by name, so both are reachable through the TypeRegistry.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void Image::RegisterType() {
    TypeRegistry::Instance()
        .Register<Image>("Image")
        .Field("color", &Image::color)
        .Field("sprite", &Image::sprite);
}

} // namespace Engine::UI
