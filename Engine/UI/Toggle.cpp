/*
 * Holds an on/off state and raises an event when it flips. A tap is gated by IsInteractable, while
 * SetIsOn works regardless of it.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    // Stored before the event, so handlers that read the toggle see the new state.
    isOn = value;
    onValueChanged.Invoke(isOn);
}

bool Toggle::Click() {
    if (!IsInteractable()) {
        return false;
    }
    SetIsOn(!isOn);
    return true;
}

void Toggle::RegisterType() {
    TypeRegistry::Instance()
        .Register<Toggle>("Toggle")
        .Field("interactable", &Toggle::interactable)
        .Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Op("SetIsOn", &Toggle::SetIsOn);
}

} // namespace Engine::UI
