#pragma once

namespace Engine {

// Registers the scene-data readers of the localised references (LocalizedString, LocalizedSprite,
// LocalizedAudioClip). Safe to call again.
void RegisterLocalizationTypes();

} // namespace Engine
