#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine::UI {

// Base of the controls a user operates (button, toggle, slider, drop-down).
class Selectable : public UIBehaviour {
public:
    bool interactable = true;

    // Whether a user could operate the control now: it is active and enabled and interactable, every
    // canvas group above it (its own object included) is interactable and blocks raycasts, and the
    // nearest canvas above it, if any, is enabled.
    bool IsInteractable() const;

protected:
    Selectable() = default;
};

} // namespace Engine::UI
