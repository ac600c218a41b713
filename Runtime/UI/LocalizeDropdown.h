#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Localization/Locale.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Routines/Routine.h"
#include "Engine/UI/Dropdown.h"
#include "Runtime/UI/LocalizedDropdownOption.h"

#include <string>
#include <vector>

namespace Morvane::Base::UI {

// Gives the entries of the drop-down on the same object localised texts and images: rebuilt once at
// start, re-localised on every language change while enabled, caption kept with the selected entry.
class LocalizeDropdown : public Engine::Component {
public:
    std::vector<LocalizedDropdownOption> options;
    int selectedOptionIndex = 0;
    // The locale of the last rebuild or catch-up; empty until the first rebuild ends.
    Engine::Locale currentLocale;

    // The drop-down on the same object, looked up on every use; required.
    Engine::UI::Dropdown& Dropdown() const;

    Engine::Routine PopulateDropdown();
    void UpdateDropdownOptions(Engine::Locale locale);
    void UpdateSelectedOptionIndex(int index);
    void UpdateSelectedText(std::string text);
    void UpdateSelectedSprite(Engine::Ref<Engine::Sprite> sprite);

    static void RegisterType();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopFollowingLocale();
};

} // namespace Morvane::Base::UI
