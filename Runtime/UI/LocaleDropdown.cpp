/*
 * Builds one flag button for each available locale and turns a tap on a flag into a change of
 * language. Each LocaleOption gets a copy of the click list and its own index; a tap invokes that
 * copy, which leads back to OnClick here, which selects the locale and closes the list.
 */
#include "Runtime/UI/LocaleDropdown.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Localization/LocalizationService.h"
#include "Engine/Localization/LocalizedSprite.h"
#include "Runtime/UI/LocaleOption.h"

namespace Morvane::Base::UI {

void LocaleDropdown::OnStart() {
    StartRoutine(BuildFlagButtons());
}

Engine::Routine LocaleDropdown::BuildFlagButtons() {
    // The listener goes in before the list is handed to the options, so the copy each option takes
    // already holds it.
    onClick.AddListener(this, &LocaleDropdown::OnClick);
    Engine::LocalizationService& localization = Engine::LocalizationService::Current();
    localization.SetSelectedLocale(localization.ProjectLocale());
    co_await localization.InitializationOperation();

    for (std::size_t i = 0; i < Engine::LocalizationService::Current().AvailableLocales().size(); ++i) {
        // Each button keeps its own language's flag whatever language is selected.
        Engine::LocalizedSprite flag("UIAssets", "Flag");
        flag.SetLocaleOverride(Engine::LocalizationService::Current().AvailableLocales()[i]);
        flag.LoadAsset();
        Engine::SceneObject& button =
            Engine::Runtime::Current().Instantiate(*localeOptionTemplate, &*localeOptions);
        Engine::Ref<LocaleOption> option(button.GetComponent<LocaleOption>());
        // The loop index doubles as the locale index: the third flag gets 2, and tapping it calls
        // OnClick(2).
        option->Initialise(onClick, flag, static_cast<int>(i));
    }
}

void LocaleDropdown::ToggleDropdown() {
    localeOptions->SetActive(!localeOptions->ActiveInHierarchy());
}

void LocaleDropdown::OnClick(int index) {
    if (Engine::LocalizationService::Current().SelectAvailableLocale(index)) {
        // Closing is a toggle, so it relies on the container being open, as it is when a flag
        // inside it is tapped.
        ToggleDropdown();
    }
}

void LocaleDropdown::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<LocaleDropdown>("LocaleDropdown")
        .Field("localeOptions", &LocaleDropdown::localeOptions)
        .Field("localeOptionTemplate", &LocaleDropdown::localeOptionTemplate)
        .Field("onClick", &LocaleDropdown::onClick)
        .Op("ToggleDropdown", &LocaleDropdown::ToggleDropdown)
        .Op("OnClick", &LocaleDropdown::OnClick);
}

} // namespace Morvane::Base::UI
