/*
 * Registers the three localised reference types by running each type's own RegisterType in turn;
 * strings, sprites and audio clips.
 */
#include "Engine/Localization/LocalizationTypes.h"

#include "Engine/Localization/LocalizedAudioClip.h"
#include "Engine/Localization/LocalizedSprite.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {

void RegisterLocalizationTypes() {
    LocalizedString::RegisterType();
    LocalizedSprite::RegisterType();
    LocalizedAudioClip::RegisterType();
}

} // namespace Engine
