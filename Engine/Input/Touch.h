#pragma once

#include "Engine/Input/TouchPhase.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

// One finger on the screen in the current frame. Positions are in screen pixels, y growing up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame; zero in the frame the touch began.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
