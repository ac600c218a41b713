/*
 * Tests how the stick drives the character: a drag sets the direction and target facing, the
 * frames that follow turn and walk the body, and a release or stop ends that. Drags and releases
 * sent through the fixture take effect only in the next frame, so a StepFrames call comes before
 * each check on them. The expected angles and distances are worked out from the fixed frame time.
 */
#include "Tests/Runtime/Games/CharacterController/CharacterWorld.h"

#include <cmath>

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Morvane::Testing::CharacterWorld;

class CharacterStickTest : public CharacterWorld {};

TEST_F(CharacterStickTest, ADragAimsTheCharacterAlongTheStick) {
    const struct {
        Vector2 value;
        // Degrees clockwise from +z, so {1, 0} gives 90 and {-1, 1} gives 315. The length has no
        // effect on the angle, as {0, -2} shows, and a zero stick gives 0.
        float yaw;
    } cases[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -2}, 180}, {{-1, 1}, 315}, {{0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.value);
        character->MoveCharacterStick(c.value);
        EXPECT_EQ(character->moveDirection, (Vector3{c.value.x, 0, c.value.y}));
        EXPECT_TRUE(character->canMove);
        EXPECT_EQ(character->targetRotation, Quaternion::Euler(0, c.yaw, 0));
    }
}

TEST_F(CharacterStickTest, TheTurnSlerpsTowardsTheTargetByRateTimesFrameTime) {
    // Each step closes rate * dt of the angle still left, at most all of it. Rate 16 leaves three
    // quarters each time: 90, 67.5, 50.625, 37.96875. That makes dt 1/64, so rate 64 gives exactly
    // 1 and rate 256 gives 4, cut to 1.
    const struct {
        float rate;
        int steps;
        float degreesLeft;
    } cases[] = {
        {16, 1, 67.5f}, {16, 2, 50.625f}, {16, 3, 37.96875f}, // a quarter of the way each frame
        {64, 1, 0},                                           // the whole way in one frame
        {256, 1, 0},                                          // clamped: never overshoots
    };
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", step " << c.steps);
        // The previous case leaves its turn running, so the component is switched off and on
        // before the body is set back.
        character->SetEnabled(false);
        character->SetEnabled(true);
        Body().SetLocalRotation(Quaternion::Identity());
        character->rotateSpeedMultiplier = c.rate;
        Drag({1, 0});
        StepFrames(c.steps); // the drag arrives in the first frame's input phase and takes the first step
        EXPECT_NEAR(Quaternion::Angle(Body().Rotation(), target), c.degreesLeft, 1e-2f);
        // Holds even with no degrees left, because the turn notices that it has arrived only on
        // its next step.
        EXPECT_TRUE(character->isRotating);
    }
    StepFrames(1);
    EXPECT_FALSE(character->isRotating) << "the turn ends once the facing is reached";
}

TEST_F(CharacterStickTest, UnderATurnedPageTheTurnKeepsFollowingTheLatestTarget) {
    page->GetTransform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
    character->rotateSpeedMultiplier = 32;
    Drag({1, 0});
    // Rate 32 halves the remaining angle each frame, so 40 frames leave practically nothing of the
    // 90 degrees.
    StepFrames(40);
    EXPECT_EQ(Body().Rotation(), Quaternion::Euler(0, 90, 0)) << "the world facing reaches the target";
    // With the page turned by 30, a world yaw of 90 is a local yaw of 60, which never matches the
    // target of 90.
    EXPECT_TRUE(character->isRotating) << "the local test never passes";

    Drag({0, -1});
    StepFrames(40);
    EXPECT_EQ(Body().Rotation(), Quaternion::Euler(0, 180, 0)) << "a new drag retargets the running turn";
    EXPECT_EQ(raised["forward"], 1) << "the walk was already running";
}

TEST_F(CharacterStickTest, TheWalkGoesOnUntilTheStickIsReleased) {
    character->moveSpeedMultiplier = 2;
    character->rotateSpeedMultiplier = 64; // faces the stick within its first step
    Drag({1, 0});
    StepFrames(4);
    EXPECT_TRUE(character->isMoving);
    EXPECT_NEAR(Vector3::Distance(Body().LocalPosition(), Vector3{4 * 2 * dt, 0, 0}), 0, 1e-5f);
    EXPECT_EQ(raised["forward"], 1);

    // Taken before the release, so the frame that delivers it must not move the body either.
    const Vector3 walked = Body().LocalPosition();
    Release();
    StepFrames(1);
    EXPECT_FALSE(character->canMove);
    EXPECT_FALSE(character->isMoving) << "the walk ends on its next step";
    EXPECT_EQ(raised["stop"], 1);
    StepFrames(3);
    EXPECT_EQ(Body().LocalPosition(), walked);

    Release();
    StepFrames(1);
    EXPECT_EQ(raised["stop"], 2) << "each release raises the stop list";
}

TEST_F(CharacterStickTest, AStopButtonPressLeavesTheStickUsable) {
    // Slow enough that the turn is unfinished both when Stop comes and at the last check.
    character->rotateSpeedMultiplier = 16;
    Drag({1, 0});
    StepFrames(2);
    character->Stop();
    EXPECT_FALSE(character->isMoving);
    EXPECT_FALSE(character->isRotating);
    const Vector3 stopped = Body().LocalPosition();
    StepFrames(2);
    EXPECT_EQ(Body().LocalPosition(), stopped);

    Drag({1, 0});
    StepFrames(3);
    EXPECT_TRUE(character->isMoving);
    EXPECT_TRUE(character->isRotating);
    EXPECT_NE(Body().LocalPosition(), stopped) << "a later drag walks again";
    // Stop ended the first walk, so this drag starts a new one and raises the list again.
    EXPECT_EQ(raised["forward"], 2);
}

TEST_F(CharacterStickTest, TheStickLogsEachDragValueAndIsIgnoredDuringAnAction) {
    character->ToggleAction(1);
    Drag({0.5f, -1});
    StepFrames(2);
    EXPECT_LOG(*this, "(0.5, -1)");
    EXPECT_FALSE(character->canMove);
    EXPECT_EQ(Body().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(raised.count("forward"), 0u);
}

TEST_F(CharacterStickTest, TheStickActionIsEnabledOnlyWhileTheStickIs) {
    stick->SetActive(false);
    EXPECT_FALSE(Input().IsActionEnabled("Move"));
    stick->SetActive(true);
    EXPECT_TRUE(Input().IsActionEnabled("Move"));
}

} // namespace
