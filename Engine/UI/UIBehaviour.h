#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {

// Components of an object hear of layout size changes through the operation registered under this
// name: a RectTransform calls it, with no argument, on every component of its object whose registered
// type has it. App components register an operation of this name to take part.
inline constexpr const char* rectDimensionsChangeOperation = "OnRectTransformDimensionsChange";

// Base of the engine's UI components.
class UIBehaviour : public Component {
protected:
    UIBehaviour() = default;
};

} // namespace Engine::UI
