#pragma once

#include "Engine/Input/PointerEventData.h"

namespace Engine {

// A component of a screen element that hears the pointer lift off it (InputService::SendPointerUp).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace Engine
