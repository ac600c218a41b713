/*
 * Rebuilds a drop-down's entries from localised options at start and refreshes them when the
 * language changes. The rebuild waits for each text and sprite in turn, while a refresh starts its
 * lookups together and writes each result as it arrives. Entry i of the drop-down belongs to
 * options[i], and every late write depends on that pairing. selectedOptionIndex decides which
 * result also goes into the caption.
 */
#include "Runtime/UI/LocalizeDropdown.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Localization/LocalizationService.h"

namespace Morvane::Base::UI {

namespace {
// The drop-down entry that a late completion writes into, unless the component or the entry is gone.
Engine::UI::DropdownOption* LiveEntry(const Engine::Ref<LocalizeDropdown>& self, std::size_t index) {
    LocalizeDropdown* component = self.Get();
    Engine::UI::Dropdown* dropdown = component ? component->GetComponent<Engine::UI::Dropdown>() : nullptr;
    // The list may have been cleared or be only partly rebuilt by the time a lookup ends, so the
    // index is checked against the list as it stands now.
    if (!dropdown || index >= dropdown->options.size()) {
        return nullptr;
    }
    return &dropdown->options[index];
}
} // namespace

Engine::UI::Dropdown& LocalizeDropdown::Dropdown() const {
    Engine::UI::Dropdown* dropdown = GetComponent<Engine::UI::Dropdown>();
    if (!dropdown) {
        throw Engine::MissingReference("LocalizeDropdown on \"" + Name() +
                                       "\" has no drop-down on its object");
    }
    return *dropdown;
}

void LocalizeDropdown::OnStart() {
    StartRoutine(PopulateDropdown());
}

Engine::Routine LocalizeDropdown::PopulateDropdown() {
    // Read before the entries are cleared, because this value is put back once the new entries
    // exist.
    selectedOptionIndex = Dropdown().Value();
    Dropdown().ClearOptions();
    // Taken off here and added again at the end, so a repeated run does not pile up registrations.
    Dropdown().onValueChanged.RemoveListener(this, &LocalizeDropdown::UpdateSelectedOptionIndex);

    for (std::size_t i = 0; i < options.size(); ++i) {
        Engine::UI::DropdownOption entry;
        if (!options[i].text.IsEmpty()) {
            Engine::AsyncOperation<std::string> lookup = options[i].text.GetLocalizedStringAsync();
            co_await lookup;
            entry.text = lookup.Result();
            // The caption is filled as soon as its own entry is ready, without waiting for the
            // rest: with index 1 of four options, it is written on the second pass.
            if (static_cast<int>(i) == selectedOptionIndex) {
                UpdateSelectedText(entry.text);
            }
        }
        if (!options[i].sprite.IsEmpty()) {
            Engine::AsyncOperation<Engine::Ref<Engine::Sprite>> load = options[i].sprite.LoadAssetAsync();
            co_await load;
            entry.image = load.Result();
            if (static_cast<int>(i) == selectedOptionIndex) {
                UpdateSelectedSprite(entry.image);
            }
        }
        // Added even when both text and sprite are empty, since skipping an option would shift
        // every later entry away from its index in options.
        Dropdown().options.push_back(entry);
    }

    Dropdown().SetValue(selectedOptionIndex);
    // The drop-down keeps its value within its entries; an index it had beyond the new entries would
    // otherwise leave the caption following an entry that does not exist.
    selectedOptionIndex = Dropdown().Value();
    Dropdown().onValueChanged.AddListener(this, &LocalizeDropdown::UpdateSelectedOptionIndex);
    // From now on OnEnable can tell whether the language changed while the component was disabled;
    // before this it makes no catch-up.
    currentLocale = Engine::LocalizationService::Current().SelectedLocale();
}

void LocalizeDropdown::UpdateDropdownOptions(Engine::Locale locale) {
    Engine::Ref<LocalizeDropdown> self(this);
    // Bounded by both lists, because a language change can arrive while the rebuild is still
    // waiting: with two of four entries built, only 0 and 1 are refreshed here.
    for (std::size_t i = 0; i < Dropdown().options.size() && i < options.size(); ++i) {
        if (!options[i].text.IsEmpty()) {
            options[i].text.GetLocalizedStringAsync(locale).OnCompleted(
                [self, i](const Engine::AsyncOperation<std::string>& lookup) {
                    if (Engine::UI::DropdownOption* entry = LiveEntry(self, i)) {
                        entry->text = lookup.Result();
                        // Compared when the lookup ends, not when it starts, so the caption
                        // follows a selection made in the meantime.
                        if (static_cast<int>(i) == self->selectedOptionIndex) {
                            self->UpdateSelectedText(lookup.Result());
                        }
                    }
                });
        }
        if (!options[i].sprite.IsEmpty()) {
            options[i].sprite.LoadAssetAsync().OnCompleted(
                [self, i](const Engine::AsyncOperation<Engine::Ref<Engine::Sprite>>& load) {
                    if (Engine::UI::DropdownOption* entry = LiveEntry(self, i)) {
                        entry->image = load.Result();
                        if (static_cast<int>(i) == self->selectedOptionIndex) {
                            self->UpdateSelectedSprite(load.Result());
                        }
                    }
                });
        }
    }
}

void LocalizeDropdown::UpdateSelectedOptionIndex(int index) {
    selectedOptionIndex = index;
}

void LocalizeDropdown::UpdateSelectedText(std::string text) {
    // The caption label is optional; without one only the entry itself carries the text.
    if (Engine::UI::Text* caption = Dropdown().captionText.Get()) {
        caption->text = std::move(text);
    }
}

void LocalizeDropdown::UpdateSelectedSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (Engine::UI::Image* caption = Dropdown().captionImage.Get()) {
        caption->sprite = sprite;
    }
}

void LocalizeDropdown::OnEnable() {
    Engine::LocalizationService& localization = Engine::LocalizationService::Current();
    Engine::Locale selected = localization.SelectedLocale();
    // Changes made while disabled were not heard, so a differing locale is applied here before
    // listening resumes.
    if (currentLocale.IsSet() && !(currentLocale == selected)) {
        UpdateDropdownOptions(selected);
        currentLocale = selected;
    }
    localization.SelectedLocaleChanged().Add(this, &LocalizeDropdown::UpdateDropdownOptions);
}

void LocalizeDropdown::OnDisable() {
    StopFollowingLocale();
}

void LocalizeDropdown::OnDestroy() {
    StopFollowingLocale();
}

void LocalizeDropdown::StopFollowingLocale() {
    // Nothing to leave when localisation never ran (for instance while the run is torn down).
    if (auto* localization = Engine::Runtime::Current().FindService<Engine::LocalizationService>()) {
        localization->SelectedLocaleChanged().Remove(this, &LocalizeDropdown::UpdateDropdownOptions);
    }
}

void LocalizeDropdown::RegisterType() {
    // The options field is a list of these records, so their type is registered along with this
    // one.
    LocalizedDropdownOption::RegisterType();
    Engine::TypeRegistry::Instance()
        .Register<LocalizeDropdown>("LocalizeDropdown")
        .Field("options", &LocalizeDropdown::options);
}

} // namespace Morvane::Base::UI
