/*
 * Drives the input service as a device would and checks what game code sees frame by frame.
 * Touches, action values and pointer events are queued between frames and take effect when
 * StepFrames runs the next one. Touches are then read through the static Input functions, action
 * values through InputAction, and pointer events arrive as handler calls on a Stick component.
 * Stick logs its calls in order, which lets the tests compare input handling with the ordinary
 * update.
 */
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/IDragHandler.h"
#include "Engine/Input/IPointerUpHandler.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputService.h"
#include "Tests/Fixtures/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::PointerEventData;
using Engine::TouchPhase;
using Engine::Vector2;

// A stick-like screen element: notes each pointer event and the action value it read at that moment.
class Stick : public Engine::Component, public Engine::IDragHandler, public Engine::IPointerUpHandler {
public:
    void OnEnable() override { move.Enable(); }
    void OnDisable() override { move.Disable(); }
    void OnUpdate() override { order.push_back("update"); }
    void OnDrag(const PointerEventData& data) override {
        order.push_back("drag");
        drags.push_back(data);
        // Reading the action inside the handler shows whether the frame's value was already in
        // place when the event arrived.
        values.push_back(move.ReadValue<Vector2>());
    }
    void OnPointerUp(const PointerEventData& data) override {
        order.push_back("up");
        ups.push_back(data);
    }
    static void RegisterType() {
        // Makes the component loadable from scene JSON as "TestStick", with its action filled from
        // the "move" field.
        Engine::TypeRegistry::Instance().Register<Stick>("TestStick").Field("move", &Stick::move);
    }

    Engine::InputAction move;
    std::vector<std::string> order;
    std::vector<PointerEventData> drags, ups;
    std::vector<Vector2> values;
};

class InputServiceTest : public Morvane::Testing::TestWorld {
public:
    // Scene text names components by their registered type, so registration has to happen before a
    // test loads a scene. Stick holds an InputAction field, so that type is registered as well.
    InputServiceTest() {
        Engine::InputAction::RegisterType();
        Stick::RegisterType();
    }
    Engine::InputService& Device() { return World().GetService<Engine::InputService>(); }
    // The phases of this frame's touches, with their finger ids.
    std::vector<std::pair<int, TouchPhase>> Phases() {
        std::vector<std::pair<int, TouchPhase>> out;
        // Pairs come out in touch index order, and the tests compare that order as well as the
        // contents.
        for (int i = 0; i < Input::TouchCount(); ++i) {
            out.emplace_back(Input::GetTouch(i).fingerId, Input::GetTouch(i).phase);
        }
        return out;
    }
    using PhaseList = std::vector<std::pair<int, TouchPhase>>;
};

TEST_F(InputServiceTest, AFingerReportsOnePhasePerFrame) {
    Device().BeginTouch(3, {100, 100});
    EXPECT_EQ(Input::TouchCount(), 0) << "nothing before the next frame";
    StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 100}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());

    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Device().MoveTouch(3, {110, 100});
    // The delta is measured from the position in the previous frame, not from the last move: (120,
    // 130) - (100, 100) = (20, 30).
    Device().MoveTouch(3, {120, 130});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 130}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 30})) << "moves between frames add up";

    // A move and a lift before the same frame give a single Ended phase that also carries the
    // movement, 150 - 120 = 30 across.
    Device().MoveTouch(3, {150, 130});
    Device().EndTouch(3);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{150, 130})) << "lifted where it last moved to";
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 0}));

    // An ended touch is listed for exactly one frame; after that its index is out of range.
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputServiceTest, QuickTapsCancelsAndSecondFingersKeepTheirOwnFrames) {
    // Press, lift and second press of one finger all arrive before a frame runs. They are spread
    // over three frames as Began, Ended and Began, so a quick tap is not lost.
    Device().BeginTouch(0, {10, 10});
    Device().EndTouch(0);
    Device().BeginTouch(0, {50, 50});
    StepFrames(1);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Began}}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));

    // Finger 1 begins in the very next frame although finger 0 still has events waiting: each
    // finger has its own backlog.
    Device().BeginTouch(1, {300, 300});
    StepFrames(1);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Ended}, {1, TouchPhase::Began}}));
    StepFrames(1);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Began}, {1, TouchPhase::Stationary}}))
        << "the second press of finger 0 gets a frame of its own";
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 50}));

    // Like Ended, Canceled shows for one frame and then the touch is gone, while finger 0 stays
    // down undisturbed.
    Device().CancelTouch(1);
    StepFrames(1);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Stationary}, {1, TouchPhase::Canceled}}));
    StepFrames(1);
    EXPECT_EQ(Phases(), (PhaseList{{0, TouchPhase::Stationary}}));

    // Finger 0 is still down and cannot begin again, finger 1 was cancelled, and finger 7 was
    // never pressed.
    EXPECT_THROW(Device().BeginTouch(0, {}), std::logic_error);
    EXPECT_THROW(Device().MoveTouch(1, {}), std::logic_error);
    EXPECT_THROW(Device().EndTouch(7), std::logic_error);
    EXPECT_THROW(Device().CancelTouch(1), std::logic_error);
}

TEST_F(InputServiceTest, ActionValueReadsFromTheNextFrameWhileEnabled) {
    auto& scene = LoadSceneFromString(R"({"objects": [{"name": "Stick", "components": [
        {"type": "TestStick", "fields": {"move": {"name": "Move"}}}]}]})");
    auto* stick = scene.Roots().back()->GetComponent<Stick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->move.Name(), "Move");
    // Loading the scene ran OnEnable, which enabled the action named in the JSON.
    EXPECT_TRUE(stick->move.Enabled());

    Device().SetActionValue("Move", {0.5f, -1});
    // The new value is queued, so reads in the current frame still give the old one.
    EXPECT_EQ(stick->move.ReadValue<Vector2>(), Vector2::Zero());
    StepFrames(1);
    EXPECT_EQ(stick->move.ReadValue<Vector2>(), (Vector2{0.5f, -1}));

    // Actions of one name are one action.
    Engine::InputAction sameAction("Move");
    EXPECT_EQ(sameAction.ReadValue<Vector2>(), (Vector2{0.5f, -1}));
    // Disabling the component runs OnDisable, and because state is shared by action name, the
    // separate sameAction object is disabled too.
    stick->SetEnabled(false);
    EXPECT_FALSE(sameAction.Enabled());
    EXPECT_EQ(sameAction.ReadValue<Vector2>(), Vector2::Zero()) << "a disabled action reads zero";
    EXPECT_EQ(Engine::InputAction("Look").ReadValue<Vector2>(), Vector2::Zero());
}

TEST_F(InputServiceTest, PointerEventsReachTheElementInTheNextInputPhase) {
    auto& object = TestScene().CreateObject("Stick");
    auto& stick = object.AddComponent<Stick>();
    stick.move = Engine::InputAction("Move");
    // The assignment above replaced the component's action, so the new one is enabled by hand
    // here.
    stick.move.Enable();
    auto& knob = object.CreateChild("Knob");
    StepFrames(1);
    // Drops what the first frame logged, so that the later comparison sees only the frame under
    // test.
    stick.order.clear();

    Device().SetActionValue("Move", {1, 0});
    // The knob has no handlers of its own, so this event has to climb to the stick on its parent.
    Device().SendDrag(knob, {{40, 60}, {4, 6}});
    Device().SendPointerUp(object, {{41, 61}, {1, 1}});
    EXPECT_TRUE(stick.drags.empty()) << "queued for the next frame";
    StepFrames(1);
    ASSERT_EQ(stick.drags.size(), 1u) << "a child without handlers passes the drag to its parent";
    EXPECT_EQ(stick.drags[0].position, (Vector2{40, 60}));
    EXPECT_EQ(stick.drags[0].delta, (Vector2{4, 6}));
    EXPECT_EQ(stick.values[0], (Vector2{1, 0})) << "the frame's action value applies before its events";
    ASSERT_EQ(stick.ups.size(), 1u);
    EXPECT_EQ(stick.ups[0].position, (Vector2{41, 61}));
    // Events are delivered in the order they were sent and before OnUpdate of the same frame.
    EXPECT_EQ(stick.order, (std::vector<std::string>{"drag", "up", "update"}));

    stick.SetEnabled(false);
    Device().SendDrag(object, {});
    StepFrames(1);
    // The stick is enabled again so that the next drag is dropped because of the hidden knob, not
    // because of a disabled handler.
    stick.SetEnabled(true);
    knob.SetActive(false);
    Device().SendDrag(knob, {});
    StepFrames(1);
    Device().SendPointerUp(knob, {});
    // The pointer-up is already queued when the knob is destroyed, so the next frame meets an
    // event whose target no longer exists.
    Engine::Destroy(knob);
    World().DestroyPendingNow();
    StepFrames(1);
    // The counts stay at 1 from the deliveries checked earlier, so none of the three later events
    // got through.
    EXPECT_EQ(stick.drags.size(), 1u) << "disabled handlers, hidden and destroyed elements get nothing";
    EXPECT_EQ(stick.ups.size(), 1u);
}

} // namespace
