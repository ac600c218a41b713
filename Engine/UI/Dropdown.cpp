/*
 * Keeps a selected index within a list of entries and mirrors that entry in a caption text and
 * image, either of which may be unset. Index changes are clamped first, then shown in the caption,
 * and only SetValue goes on to raise the event.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/TypeRegistry.h"

#include <algorithm>

namespace Engine::UI {

// With three entries, 7 becomes 2 and -1 becomes 0. The empty list is handled first because
// std::clamp must not get an upper bound of -1 below its lower bound of 0.
int Dropdown::Clamped(int v) const {
    if (options.empty()) {
        return 0;
    }
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int newValue) {
    if (options.empty()) {
        SetValueWithoutNotify(0);
        return;
    }
    int v = Clamped(newValue);
    if (v == value) {
        return;
    }
    // The value and caption are updated before the event, so handlers already see the new
    // selection.
    value = v;
    RefreshShownValue();
    onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int newValue) {
    value = Clamped(newValue);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    DropdownOption shown;
    // The list is public and can shrink without the index following, so the range is checked again
    // here; an index outside it shows a blank entry.
    if (value >= 0 && value < static_cast<int>(options.size())) {
        shown = options[static_cast<std::size_t>(value)];
    }
    if (Text* caption = captionText.Get()) {
        caption->text = shown.text;
    }
    if (Image* caption = captionImage.Get()) {
        caption->sprite = shown.image;
        caption->SetEnabled(static_cast<bool>(shown.image));
    }
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& entries) {
    options.insert(options.end(), entries.begin(), entries.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        options.push_back(DropdownOption{text, {}});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

// An index outside the list is refused here, not clamped. Picking the entry already selected still
// returns true, though SetValue then raises nothing.
bool Dropdown::Pick(int index) {
    if (!IsInteractable() || index < 0 || index >= static_cast<int>(options.size())) {
        return false;
    }
    SetValue(index);
    return true;
}

void Dropdown::OnCreate() {
    value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RegisterType() {
    DropdownOption::RegisterType();
    TypeRegistry::Instance()
        .Register<Dropdown>("Dropdown")
        .Field("interactable", &Dropdown::interactable)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Op("SetValue", &Dropdown::SetValue);
}

} // namespace Engine::UI
