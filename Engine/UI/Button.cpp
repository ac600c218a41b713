/*
 * Raises a button's click event only while the control can be operated, and registers the same
 * gated click as an operation that drops the result.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine::UI {

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::RegisterType() {
    TypeRegistry::Instance()
        .Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Op("Click", [](Button& button, const Arg&) { button.Click(); });
}

} // namespace Engine::UI
