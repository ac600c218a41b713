/*
 * Hands the clip reference type to the base template's RegisterAs, binding table and entry.
 */
#include "Engine/Localization/LocalizedAudioClip.h"

namespace Engine {

void LocalizedAudioClip::RegisterType() {
    RegisterAs<LocalizedAudioClip>("LocalizedAudioClip");
}

} // namespace Engine
