/*
 * Collects touches, action values and pointer events as they arrive and hands them to the app
 * frame by frame. The touch methods only queue steps on a Finger; OnPhase acts on the Input phase
 * alone, applying pending action values, rebuilding the touch list through Advance and then
 * passing pointer events to Deliver. Pointer handlers run there therefore find this frame's values
 * and touches already in place. In a Finger, down follows the calls at once, while touching
 * follows what has been reported to the app.
 */
#include "Engine/Input/InputService.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/IDragHandler.h"
#include "Engine/Input/IPointerUpHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

InputService::Finger& InputService::FingerFor(int fingerId) {
    auto found =
        std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == fingerId; });
    if (found != fingers.end()) {
        return *found;
    }
    // New fingers go to the back, which keeps the touch list in the order the fingers went down.
    fingers.push_back({});
    fingers.back().id = fingerId;
    return fingers.back();
}

InputService::Finger& InputService::DownFinger(int fingerId) {
    Finger& finger = FingerFor(fingerId);
    if (!finger.down) {
        throw std::logic_error("finger " + std::to_string(fingerId) + " is not on the screen");
    }
    return finger;
}

void InputService::BeginTouch(int fingerId, Vector2 position) {
    Finger& finger = FingerFor(fingerId);
    if (finger.down) {
        throw std::logic_error("finger " + std::to_string(fingerId) + " is already on the screen");
    }
    finger.down = true;
    finger.queued.push_back({Step::Begin, position});
}

void InputService::MoveTouch(int fingerId, Vector2 position) {
    DownFinger(fingerId).queued.push_back({Step::Move, position});
}

void InputService::EndTouch(int fingerId) {
    Finger& finger = DownFinger(fingerId);
    // Cleared at once, so a new BeginTouch for this finger is accepted even before the app has
    // seen the end.
    finger.down = false;
    finger.queued.push_back({Step::End, {}});
}

void InputService::CancelTouch(int fingerId) {
    Finger& finger = DownFinger(fingerId);
    finger.down = false;
    finger.queued.push_back({Step::Cancel, {}});
}

Vector2 InputService::ActionValue(const std::string& action) const {
    const auto found = values.find(action);
    return found == values.end() ? Vector2::Zero() : found->second;
}

void InputService::SetActionEnabled(const std::string& action, bool value) {
    enabled[action] = value;
}

bool InputService::IsActionEnabled(const std::string& action) const {
    const auto found = enabled.find(action);
    return found != enabled.end() && found->second;
}

void InputService::SendDrag(SceneObject& target, PointerEventData data) {
    pointerEvents.push_back({true, Ref<SceneObject>(&target), data});
}

void InputService::SendPointerUp(SceneObject& target, PointerEventData data) {
    pointerEvents.push_back({false, Ref<SceneObject>(&target), data});
}

// Takes one frame's worth of steps from the queue. A begin at (0,0), moves to (3,0) and (5,0) and
// an end, all queued together, give Began at (0,0), next frame Ended at (5,0) with a delta of
// (5,0), and after that no touch.
void InputService::Advance(Finger& finger) {
    // The end was already reported in the previous frame, so the touch leaves the list now.
    if (finger.touching &&
        (finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled)) {
        finger.touching = false;
    }
    if (!finger.touching) {
        // Only a new touch can follow; it takes this frame by itself.
        if (!finger.queued.empty() && finger.queued.front().step == Step::Begin) {
            finger.touch =
                Touch{finger.id, finger.queued.front().position, Vector2::Zero(), TouchPhase::Began};
            finger.touching = true;
            finger.queued.pop_front();
        }
        return;
    }
    const Vector2 previous = finger.touch.position;
    Vector2 position = previous;
    // Moves queued since the last frame merge into one, and the delta is measured from the last
    // reported position.
    while (!finger.queued.empty() && finger.queued.front().step == Step::Move) {
        position = finger.queued.front().position;
        finger.queued.pop_front();
    }
    TouchPhase phase = position == previous ? TouchPhase::Stationary : TouchPhase::Moved;
    // An end or cancel behind the moves shares their frame, and its phase replaces Moved or
    // Stationary.
    if (!finger.queued.empty() && finger.queued.front().step != Step::Begin) {
        phase = finger.queued.front().step == Step::End ? TouchPhase::Ended : TouchPhase::Canceled;
        finger.queued.pop_front();
    }
    finger.touch = Touch{finger.id, position, position - previous, phase};
}

void InputService::Deliver(const PointerEvent& event) {
    SceneObject* target = event.target.Get();
    // A hidden element is not under the pointer, so neither it nor its parents hear of it.
    if (!target || !target->ActiveInHierarchy()) {
        return;
    }
    // The nearest object, from the target upwards, that has an active handler takes the event: its
    // other active handlers hear it too, but its parents do not.
    for (SceneObject* object = target; object; object = object->Parent()) {
        bool handled = false;
        // Handlers may add or remove components of the element while the event goes round.
        std::vector<Ref<Component>> components;
        for (const auto& component : object->Components()) {
            components.emplace_back(component.get());
        }
        for (const Ref<Component>& ref : components) {
            Component* component = ref.Get();
            // An earlier handler in this loop may have removed or disabled this component.
            if (!component || !component->IsActiveAndEnabled()) {
                continue;
            }
            if (event.drag) {
                if (auto* handler = dynamic_cast<IDragHandler*>(component)) {
                    handled = true;
                    Guarded("OnDrag", typeid(*component), [&] { handler->OnDrag(event.data); });
                }
            } else if (auto* handler = dynamic_cast<IPointerUpHandler*>(component)) {
                handled = true;
                Guarded("OnPointerUp", typeid(*component), [&] { handler->OnPointerUp(event.data); });
            }
        }
        // Once a handler has run, object is not used again, which matters if that handler
        // destroyed it.
        if (handled) {
            return;
        }
    }
}

void InputService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    for (auto& [action, value] : pendingValues) {
        values[action] = value;
    }
    pendingValues.clear();

    touches.clear();
    for (Finger& finger : fingers) {
        Advance(finger);
        if (finger.touching) {
            touches.push_back(finger.touch);
        }
    }
    // A finger that is off the screen with nothing queued starts afresh, at the end of the order.
    std::erase_if(fingers, [](const Finger& f) { return !f.touching && !f.down && f.queued.empty(); });

    // Taken out before delivery, so an event sent by a handler waits for the next Input phase and
    // does not disturb this loop.
    const std::vector<PointerEvent> batch = std::move(pointerEvents);
    pointerEvents.clear();
    for (const PointerEvent& event : batch) {
        Deliver(event);
    }
}

} // namespace Engine
