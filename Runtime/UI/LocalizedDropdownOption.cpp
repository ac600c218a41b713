/*
 * Registers the record for one drop-down entry under its name, with both fields;
 * LocalizeDropdown::RegisterType calls this before registering itself.
 */
#include "Runtime/UI/LocalizedDropdownOption.h"

#include "Engine/Core/TypeRegistry.h"

namespace Morvane::Base::UI {

void LocalizedDropdownOption::RegisterType() {
    Engine::TypeRegistry::Instance()
        .RegisterRecord<LocalizedDropdownOption>("LocalizedDropdownOption")
        .Field("text", &LocalizedDropdownOption::text)
        .Field("sprite", &LocalizedDropdownOption::sprite);
}

} // namespace Morvane::Base::UI
