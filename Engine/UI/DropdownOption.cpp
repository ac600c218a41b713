/*
 * Registers an entry's text and image as a record; Dropdown triggers this before registering its
 * own list of entries.
 */
#include "Engine/UI/DropdownOption.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void DropdownOption::RegisterType() {
    TypeRegistry::Instance()
        .RegisterRecord<DropdownOption>("DropdownOption")
        .Field("text", &DropdownOption::text)
        .Field("image", &DropdownOption::image);
}

} // namespace Engine::UI
