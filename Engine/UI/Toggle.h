#pragma once

#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Toggle : public Selectable {
public:
    EventList<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }
    // A user's tap: flips the state when interactable. Returns whether it did.
    bool Click();

    static void RegisterType();

private:
    bool isOn = false;
};

} // namespace Engine::UI
