#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"
#include "Engine/UI/Dropdown.h"

namespace Morvane::Base::UI {

// The language drop-down, and the gate of start-up: once localisation is ready it lists the languages
// by name and opens the first screen.
class LocaleStringDropdown : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Dropdown> dropdown;

    // Selects the available locale at `index`; out of range nothing changes (a warning is logged).
    static void LocaleSelected(int index);

    static void RegisterType();

protected:
    void OnStart() override;

private:
    Engine::Routine ListLanguagesAndOpenFirstScreen();
};

} // namespace Morvane::Base::UI
