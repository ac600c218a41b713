/*
 * Drives the character through its button, stick and animation calls and compares its position,
 * rotation and raised events after a set number of frames. A walk or turn takes its first step at
 * the press and one more per frame, so the expected values count the press as a step. `raised`
 * adds up events by name over a whole test, which is why the totals after a table cover its cases
 * together. The last tests follow the registered instance when a controller is replaced or
 * destroyed.
 */
#include "Engine/Core/Time.h"
#include "Tests/Runtime/Games/CharacterController/CharacterWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using Morvane::Testing::CharacterWorld;

using Press = void (ARCharacterController::*)();

class ARCharacterControllerTest : public CharacterWorld {
public:
    void Call(Press press) {
        // Through a local: the compiler mis-evaluates a member pointer call on a member of the fixture.
        ARCharacterController* target = character;
        (target->*press)();
    }
};

struct WalkCase {
    const char* name;
    std::vector<Press> presses;
    // Distance per second along the facing, in units of moveSpeedMultiplier.
    float speed;
};

TEST_F(ARCharacterControllerTest, ButtonWalksAddUpAlongTheFacingEveryFrame) {
    // Presses add up: forward counts 1 and backwards -0.5, so pressing both leaves 0.5 forward.
    // With the multiplier of 2 that is one unit per second.
    const WalkCase cases[] = {
        {"forward", {&ARCharacterController::Forwards}, 1},
        {"forward twice", {&ARCharacterController::Forwards, &ARCharacterController::Forwards}, 2},
        {"backwards", {&ARCharacterController::Backwards}, -0.5f},
        {"forward then backwards",
         {&ARCharacterController::Forwards, &ARCharacterController::Backwards},
         0.5f},
    };
    character->moveSpeedMultiplier = 2;
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetYaw(90);
        const Vector3 start{1, 0, 3};
        Body().SetLocalPosition(start);
        for (Press press : c.presses) {
            Call(press);
        }
        // The press itself takes the first step; then one step per frame.
        const Vector3 perStep = Facing(90) * (c.speed * 2 * dt);
        // Step 1 is compared before a frame has gone by, and the frame at the end of each pass
        // gives the step for the next comparison.
        for (int step = 1; step <= 4; ++step) {
            EXPECT_NEAR(Vector3::Distance(Body().LocalPosition(), start + perStep * float(step)), 0, 1e-5f)
                << "after step " << step;
            StepFrames(1);
        }
        // Without this the walk would carry on into the next case, where its speed would be added
        // to that case's presses.
        character->Stop();
        const Vector3 stopped = Body().LocalPosition();
        StepFrames(3);
        EXPECT_EQ(Body().LocalPosition(), stopped) << "Stop ends every walk";
    }
    // Forwards is pressed 1 + 2 + 0 + 1 times over the four cases and Backwards 0 + 0 + 1 + 1
    // times; Stop comes once per case.
    EXPECT_EQ(raised["forward"], 4);
    EXPECT_EQ(raised["backwards"], 2);
    EXPECT_EQ(raised["stop"], 4);
}

struct TurnCase {
    const char* name;
    std::vector<Press> presses;
    // Signed: left lowers the yaw and right raises it.
    float degreesPerStep;
};

TEST_F(ARCharacterControllerTest, ButtonTurnsChangeOnlyTheYawEveryFrame) {
    const TurnCase cases[] = {
        {"left", {&ARCharacterController::Left}, -1},
        {"right", {&ARCharacterController::Right}, 1},
        {"right twice", {&ARCharacterController::Right, &ARCharacterController::Right}, 2},
        {"left and right", {&ARCharacterController::Left, &ARCharacterController::Right}, 0},
    };
    // One degree per frame.
    character->rotateSpeedMultiplier = 64;
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Body().SetLocalEulerAngles({20, 10, 0});
        const Vector3 position = Body().LocalPosition();
        for (Press press : c.presses) {
            Call(press);
        }
        StepFrames(3);
        // The four steps are the press and three frames. "right twice" turns 8 degrees, from a yaw
        // of 10 to 18, while "left and right" cancel out.
        EXPECT_NEAR(AngleDiff(10, Yaw()), 4 * c.degreesPerStep, 1e-3f);
        EXPECT_NEAR(Body().LocalEulerAngles().x, 20, 1e-3f) << "the tilt is kept";
        EXPECT_EQ(Body().LocalPosition(), position);
        character->Stop();
    }
    EXPECT_EQ(raised["left"], 2);
    EXPECT_EQ(raised["right"], 4);
}

TEST_F(ARCharacterControllerTest, TurningWhileWalkingGoesRoundInACircle) {
    character->moveSpeedMultiplier = 1;
    character->rotateSpeedMultiplier = 360; // one full turn per second
    character->Forwards();
    character->Left();
    StepFrames(31); // half a turn: 32 steps
    // Speed 1 and one turn per second give a circle with a circumference of 1, so the far side is
    // 1 / pi, about 0.318, away.
    EXPECT_NEAR(Vector3::Distance(Body().LocalPosition(), Vector3::Zero()), 0.318f, 1e-3f)
        << "across the circle";
    // These frames bring the total to 64 steps, the whole turn, and the path closes.
    StepFrames(32);
    EXPECT_NEAR(Vector3::Distance(Body().LocalPosition(), Vector3::Zero()), 0, 1e-3f) << "back at the start";
}

TEST_F(ARCharacterControllerTest, AnActionBlocksMovementInputUntilItsAnimationEnds) {
    character->Action();
    character->Action();
    EXPECT_EQ(raised["action"], 2) << "the flag is set only by the animation";
    EXPECT_EQ(CountLog("Action Started"), 2);

    // Passing 1 sets the flag; from here the inputs below are dropped, Stop and the stick among
    // them.
    character->ToggleAction(1);
    const std::vector<Press> dropped = {&ARCharacterController::Action,    &ARCharacterController::Forwards,
                                        &ARCharacterController::Backwards, &ARCharacterController::Left,
                                        &ARCharacterController::Right,     &ARCharacterController::Stop};
    for (Press press : dropped) {
        Call(press);
    }
    character->MoveCharacterStick({1, 0});
    StepFrames(3);
    EXPECT_EQ(Body().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(Body().LocalRotation(), Engine::Quaternion::Identity());
    EXPECT_FALSE(character->canMove);
    EXPECT_EQ(raised.size(), 1u) << "only the two actions were raised";
    EXPECT_EQ(CountLog("Action Started"), 2);

    character->ToggleAction(0);
    EXPECT_FALSE(character->isActionPlaying);
    EXPECT_EQ(CountLog("Action Ended"), 1);
    EXPECT_EQ(raised["actionEnd"], 1);
    // One press gives a count of 1, so the Forwards dropped during the action was neither counted
    // nor replayed.
    character->Forwards();
    EXPECT_EQ(raised["forward"], 1) << "input is heard again";
}

TEST_F(ARCharacterControllerTest, ActionInputDoesNotStopMotionAlreadyRunning) {
    character->Forwards();
    // The flag turns away new input, but the walk begun before it goes on stepping.
    character->ToggleAction(1);
    const Vector3 before = Body().LocalPosition();
    StepFrames(2);
    EXPECT_NE(Body().LocalPosition(), before);
}

TEST_F(ARCharacterControllerTest, DisablingClearsEverythingAndEndsTheActionOnce) {
    character->Forwards();
    character->Right();
    character->MoveCharacterStick({0, -1});
    // Comes last, because the walk, turn and stick calls would be dropped once an action is
    // playing.
    character->ToggleAction(1);
    StepFrames(2);
    ClearLog();

    character->SetEnabled(false);
    EXPECT_FALSE(character->isActionPlaying);
    EXPECT_FALSE(character->isRotating);
    EXPECT_FALSE(character->isMoving);
    EXPECT_FALSE(character->canMove);
    EXPECT_EQ(raised["actionEnd"], 1);
    EXPECT_EQ(CountLog("Action Ended"), 0) << "disabling raises the list without the log line";

    // Enabling must not bring back the walk, the turn or the stick motion, and must not end the
    // action a second time.
    character->SetEnabled(true);
    const Engine::Quaternion rotation = Body().LocalRotation();
    const Vector3 position = Body().LocalPosition();
    StepFrames(3);
    EXPECT_EQ(Body().LocalPosition(), position);
    EXPECT_EQ(Body().LocalRotation(), rotation);
    EXPECT_EQ(raised["actionEnd"], 1);

    // The count of 3 below is made up of the first press, the stick move, which raises the same
    // event, and this press.
    character->Forwards();
    EXPECT_EQ(raised["forward"], 3) << "input is heard again after enabling";
}

TEST_F(ARCharacterControllerTest, ResetDuringAWalkJumpsToTheStartAndWalksOn) {
    character->startPosition = {5, 0, -2};
    character->Forwards();
    StepFrames(3);
    // The reset moves the character without ending the walk or adding a step, so two frames later
    // it is two steps on: at speed 1, z goes from -2 to -2 + 2 * dt.
    character->ResetCharacter();
    EXPECT_EQ(Body().LocalPosition(), (Vector3{5, 0, -2}));
    StepFrames(2);
    EXPECT_NEAR(Vector3::Distance(Body().LocalPosition(), Vector3{5, 0, -2 + 2 * dt}), 0, 1e-6f);
}

TEST_F(ARCharacterControllerTest, ANewControllerReplacesTheRegisteredOne) {
    EXPECT_EQ(ARCharacterController::instance.Get(), character);
    Engine::SceneObject& other = TestScene().CreateObject("Other character");
    auto& second = other.AddComponent<ARCharacterController>();
    EXPECT_EQ(ARCharacterController::instance.Get(), &second);
    // The newcomer holds the instance at once, while the earlier component is gone after the next
    // frame.
    StepFrames(1);
    EXPECT_EQ(page->GetComponentInChildren<ARCharacterController>(), nullptr)
        << "the earlier controller's component is removed";
    EXPECT_NE(Engine::SceneObject::Find("Character"), nullptr) << "its object stays";

    controls->OnForwardButtonClicked();
    StepFrames(1);
    EXPECT_NE(other.GetTransform().LocalPosition(), Vector3::Zero()) << "the controls drive the newcomer";
}

TEST_F(ARCharacterControllerTest, ADestroyedControllerDoesNotBlockItsSuccessor) {
    Engine::Destroy(character);
    StepFrames(1);
    EXPECT_FALSE(ARCharacterController::instance);
    Engine::SceneObject& other = TestScene().CreateObject("Next character");
    auto& next = other.AddComponent<ARCharacterController>();
    StepFrames(1);
    EXPECT_EQ(ARCharacterController::instance.Get(), &next);
    EXPECT_EQ(other.GetComponent<ARCharacterController>(), &next);
}

} // namespace
