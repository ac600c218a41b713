#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

// Plays an activity's sound effects by name on one audio source.
class AudioManager : public Engine::Component {
public:
    // One named effect; several entries may share a name.
    struct AudioClipLookup {
        std::string name;
        Engine::Ref<Engine::AudioClip> clip;
    };

    Engine::Ref<Engine::AudioSource> sfxSource;
    std::vector<AudioClipLookup> audioClips;

    // Plays every entry named exactly `clip`, in list order, on the one source: each replaces the one
    // before, so the last of them is heard. An unknown name plays nothing.
    void PlaySound(std::string clip);

    static void RegisterType();

protected:
    void OnCreate() override;
};
