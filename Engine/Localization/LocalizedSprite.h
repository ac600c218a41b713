#pragma once

#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

// A localised sprite: one entry of a sprite table, such as a language's flag.
class LocalizedSprite : public LocalizedAsset<Sprite> {
public:
    using LocalizedAsset::LocalizedAsset;

    static void RegisterType();
};

} // namespace Engine
