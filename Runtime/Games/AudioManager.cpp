/*
 * Puts itself in GameController's static audio slot at creation, so that other code can reach it
 * without a scene reference, and plays a clip by walking the whole list for the requested name.
 */
#include "Runtime/Games/AudioManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Games/GameController.h"

void AudioManager::OnCreate() {
    Morvane::Base::Games::GameController::audioManager = this;
}

void AudioManager::PlaySound(std::string clip) {
    for (const AudioClipLookup& entry : audioClips) {
        if (entry.name != clip) {
            continue;
        }
        // Tested inside the match, so a missing source is reported just for a name that is in the
        // list.
        if (!sfxSource) {
            Engine::Log::Error("AudioManager on \"{}\" has no sfxSource to play \"{}\" on", Name(), clip);
            return;
        }
        sfxSource->clip = entry.clip;
        sfxSource->Play();
    }
}

void AudioManager::RegisterType() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterRecord<AudioClipLookup>("AudioClipLookup")
        .Field("name", &AudioClipLookup::name)
        .Field("clip", &AudioClipLookup::clip);
    registry.Register<AudioManager>("AudioManager")
        .Field("sfxSource", &AudioManager::sfxSource)
        .Field("audioClips", &AudioManager::audioClips)
        .Op("PlaySound", &AudioManager::PlaySound);
}
