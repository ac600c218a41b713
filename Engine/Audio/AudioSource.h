#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {

// Plays one clip at a time. A clip plays from Play until its length has passed on the scaled clock,
// until Stop, or until the source is disabled; a looping clip plays until stopped.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;

    // Starts `clip` from its beginning, also when it is already playing. Without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

    static void RegisterType();

private:
    bool playing = false;
    double startedAt = 0;
};

} // namespace Engine
