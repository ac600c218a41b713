/*
 * Keeps playback as a flag and a start time, and IsPlaying works out from the clock whether the
 * clip is still running, so no update per frame is needed.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void AudioSource::Play() {
    playing = static_cast<bool>(clip);
    startedAt = Runtime::Current().TimeSinceStart();
}

void AudioSource::Stop() {
    playing = false;
}

bool AudioSource::IsPlaying() const {
    const AudioClip* playingClip = clip.Get();
    if (!playing || !playingClip) {
        return false;
    }
    // The flag stays set after a clip runs out; this comparison ends it. A 2-second clip started
    // at 10 plays until just before 12.
    return loop || Runtime::Current().TimeSinceStart() - startedAt < playingClip->Length();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::RegisterType() {
    TypeRegistry::Instance()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

} // namespace Engine
