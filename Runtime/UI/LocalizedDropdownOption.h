#pragma once

#include "Engine/Localization/LocalizedSprite.h"
#include "Engine/Localization/LocalizedString.h"

namespace Morvane::Base::UI {

// One entry of a localised drop-down: its text and its image, each possibly empty.
struct LocalizedDropdownOption {
    Engine::LocalizedString text;
    Engine::LocalizedSprite sprite;

    static void RegisterType();
};

} // namespace Morvane::Base::UI
