#pragma once

#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/DropdownOption.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

#include <string>
#include <vector>

namespace Engine::UI {

// A list of entries of which one is selected; its caption shows the selected entry.
class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    EventList<int> onValueChanged;

    int Value() const { return value; }
    // Clamped to the entries. A different value updates the caption and raises onValueChanged; the
    // same value changes nothing. Without entries the value becomes 0 and nothing is raised.
    void SetValue(int newValue);
    // Sets the value and updates the caption, without raising onValueChanged.
    void SetValueWithoutNotify(int newValue);
    // The caption shows the selected entry: its text, and its image (caption image enabled exactly
    // when the entry has one). Without entries: empty text, no image.
    void RefreshShownValue();

    void AddOptions(const std::vector<DropdownOption>& entries);
    void AddOptions(const std::vector<std::string>& texts);
    // Removes every entry; the value becomes 0 and the caption is refreshed, without notification.
    void ClearOptions();

    // A user's choice of an entry: SetValue when interactable. Returns whether it was taken.
    bool Pick(int index);

    void OnCreate() override;

    static void RegisterType();

private:
    int Clamped(int v) const;
    int value = 0;
};

} // namespace Engine::UI
