#pragma once

namespace Engine {

// Registers the audio source for scene data and teaches asset stores to load audio clips from their
// descriptors: a JSON file {"length": <seconds>, "name": <text, optional>}. Safe to call again.
void RegisterAudioTypes();

} // namespace Engine
