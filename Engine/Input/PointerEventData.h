#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

// What a pointer event on a screen element carries: where the pointer is, in screen pixels, and how
// far it moved since its previous event.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
};

} // namespace Engine
