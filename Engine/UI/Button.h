#pragma once

#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
public:
    EventList<> onClick;

    // A user's tap: raises onClick when the button is interactable (Selectable::IsInteractable).
    // Returns whether it was raised.
    bool Click();

    static void RegisterType();
};

} // namespace Engine::UI
