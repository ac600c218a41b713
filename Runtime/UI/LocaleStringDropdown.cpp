#include "Runtime/UI/LocaleStringDropdown.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Localization/LocalizationService.h"
#include "Runtime/UI/Views/ViewController.h"

#include <vector>

namespace Morvane::Base::UI {

void LocaleStringDropdown::OnStart() {
    StartRoutine(ListLanguagesAndOpenFirstScreen());
}

Engine::Routine LocaleStringDropdown::ListLanguagesAndOpenFirstScreen() {
    co_await Engine::LocalizationService::Current().InitializationOperation();

    // From here on nothing waits: the first screen's switch may deactivate this object, which would
    // end the routine before the overlay is hidden.
    Engine::LocalizationService& localization = Engine::LocalizationService::Current();
    std::vector<Engine::UI::DropdownOption> entries;
    int selectedIndex = 0;
    for (std::size_t i = 0; i < localization.AvailableLocales().size(); ++i) {
        const Engine::Locale& locale = localization.AvailableLocales()[i];
        entries.push_back(Engine::UI::DropdownOption{locale.name, {}});
        if (locale == localization.SelectedLocale()) {
            selectedIndex = static_cast<int>(i);
        }
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(entries);
    dropdown->SetValue(selectedIndex);
    // Added after the value is set, so that the initial selection does not select the locale again.
    dropdown->onValueChanged.AddListener(&LocaleStringDropdown::LocaleSelected);

    ViewController::instance->ToViewLandingPage();
    ViewController::instance->HideViewLoadingOverlay();
}

void LocaleStringDropdown::LocaleSelected(int index) {
    Engine::LocalizationService::Current().SelectAvailableLocale(index);
}

void LocaleStringDropdown::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LocaleStringDropdown>("LocaleStringDropdown")
        .Field("dropdown", &LocaleStringDropdown::dropdown);
}

} // namespace Morvane::Base::UI
