#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Localization/LocalizedAsset.h"

namespace Engine {

// A localised audio clip: one entry of an audio table, such as a spoken description.
class LocalizedAudioClip : public LocalizedAsset<AudioClip> {
public:
    using LocalizedAsset::LocalizedAsset;

    static void RegisterType();
};

} // namespace Engine
