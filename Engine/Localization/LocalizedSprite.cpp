/*
 * Binds the sprite reference's table and entry through the base template's RegisterAs.
 */
#include "Engine/Localization/LocalizedSprite.h"

namespace Engine {

void LocalizedSprite::RegisterType() {
    RegisterAs<LocalizedSprite>("LocalizedSprite");
}

} // namespace Engine
