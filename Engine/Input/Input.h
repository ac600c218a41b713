#pragma once

#include "Engine/Input/Touch.h"

namespace Engine {

// The current frame's touches, as the app's components read them (from InputService).
class Input {
public:
    static int TouchCount();
    // Touches are in the order their fingers went down. Throws std::out_of_range outside
    // [0, TouchCount()).
    static Touch GetTouch(int index);
};

} // namespace Engine
