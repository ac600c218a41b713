/*
 * Registers the texture and tint by name, so both are reachable through the TypeRegistry.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void RawImage::RegisterType() {
    TypeRegistry::Instance()
        .Register<RawImage>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("color", &RawImage::color);
}

} // namespace Engine::UI
