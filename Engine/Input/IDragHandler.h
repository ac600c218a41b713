#pragma once

#include "Engine/Input/PointerEventData.h"

namespace Engine {

// A component of a screen element that hears drags across it (InputService::SendDrag).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
