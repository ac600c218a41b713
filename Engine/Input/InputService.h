#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/PointerEventData.h"
#include "Engine/Input/Touch.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// The simulated device's input: fingers on the screen, input-action values and pointer events on
// screen elements. Tests and the scenario script it between frames; in the Input phase of the next
// frame the new action values apply, the touches advance and the queued pointer events are delivered.
//
// Touches: each finger reports one phase per frame. A finger put down shows Began in the next frame;
// afterwards Moved (with its movement as delta) or Stationary each frame; Ended or Canceled in the
// frame after it is lifted or cancelled (moves queued before the lift are folded into that frame),
// and nothing from the frame after that. A finger put down and lifted between two frames still shows
// Began in one frame and Ended in the next.
class InputService : public Service {
public:
    // Each throws std::logic_error when the finger is already down (BeginTouch) or not down (the
    // others), counting the calls queued for the next frame.
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // This frame's touches, in the order their fingers went down.
    const std::vector<Touch>& Touches() const { return touches; }

    // The value the device gives the named action from the next frame on.
    void SetActionValue(const std::string& action, Vector2 value) { pendingValues[action] = value; }
    Vector2 ActionValue(const std::string& action) const;
    void SetActionEnabled(const std::string& action, bool enabled);
    bool IsActionEnabled(const std::string& action) const;

    // Queues a drag or a pointer-up on a screen element. In the next Input phase it goes to the
    // element's active and enabled components that handle it (IDragHandler, IPointerUpHandler); when
    // the element has none, to the nearest parent that has some. An element destroyed or inactive by
    // then gets nothing.
    void SendDrag(SceneObject& target, PointerEventData data);
    void SendPointerUp(SceneObject& target, PointerEventData data);

    void OnPhase(FramePhase phase) override;

private:
    enum class Step { Begin, Move, End, Cancel };
    struct Queued {
        Step step;
        Vector2 position;
    };
    struct Finger {
        int id = 0;
        bool down = false;
        bool touching = false;
        Touch touch;
        std::deque<Queued> queued;
    };
    struct PointerEvent {
        bool drag = false;
        Ref<SceneObject> target;
        PointerEventData data;
    };

    Finger& FingerFor(int fingerId);
    Finger& DownFinger(int fingerId);
    static void Advance(Finger& finger);
    static void Deliver(const PointerEvent& event);

    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::map<std::string, Vector2> pendingValues;
    std::map<std::string, Vector2> values;
    std::map<std::string, bool> enabled;
    std::vector<PointerEvent> pointerEvents;
};

} // namespace Engine
