/*
 * Checks how a view animates its buttons: growing pop-in buttons, moving buttons that travel
 * between an outside anchor and a portrait or landscape one, and the safe-area and left-edge
 * adjustments made with a move. Frames last 1/64 s, so waits translate into exact frame numbers,
 * and a button counts as started once it owns a tween. Most cases load a view with the needed
 * buttons, trigger a show, routine or device change, and compare start frames or final positions.
 * Tables that need a fresh scene for each row call Restart before loading.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/UI/SafeAreaPanel.h"
#include "Tests/Runtime/UI/ViewWorld.h"

namespace ViewTests {
namespace {

using Engine::ScreenOrientation;
using Engine::UI::SafeAreaConstraint;
using Engine::UI::SafeAreaSide;

class ViewButtons : public ViewWorld {
protected:
    // The frame (relative to `start`) at which each object got its first tween, -1 when none.
    std::vector<int> FirstTweenFrames(const std::vector<SceneObject*>& objects, int frames) {
        std::vector<int> first(objects.size(), -1);
        std::uint64_t start = Frame();
        // Looks before stepping, so a tween created by the triggering call itself counts as frame
        // 0. The loop includes its upper bound and steps after each look, so frames + 1 frames
        // have passed on return; callers that go on to compare frame numbers rely on this.
        for (int f = 0; f <= frames; ++f) {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (first[i] < 0 && Engine::Tween::Count(*objects[i]) > 0) {
                    first[i] = static_cast<int>(Frame() - start);
                }
            }
            StepFrames(1);
        }
        return first;
    }
    std::vector<SceneObject*> MovingObjects(int count) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(&Moving(i).GetSceneObject());
        }
        return out;
    }
};

TEST_F(ViewButtons, PopInButtonsShrinkAtTheShowAndGrowOneAfterAnother) {
    ProbeView& v = LoadView({.popInButtons = 3});
    // The first frame is noted before the show because the waits add up from that call: 7, 14 and
    // 21. With 84 frames of growth, the three buttons report at 91, 98 and 105 frames after it.
    std::vector<SceneObject*> buttons{&InContent("Pop0"), &InContent("Pop1"), &InContent("Pop2")};
    std::uint64_t start = Frame();
    v.Show();
    for (SceneObject* b : buttons) {
        EXPECT_EQ(b->GetTransform().LocalScale(), (Vector3{0.01f, 0.01f, 0.01f}));
    }
    // Each 0.1 s wait ends on its 7th frame (6.4 frames of 1/64 s); the 1.3 s growth ends on its 84th.
    EXPECT_EQ(FirstTweenFrames(buttons, 30), (std::vector<int>{7, 14, 21}));
    EXPECT_GT(buttons[2]->GetTransform().LocalScale().x, 0.01f) << "growing once its tween steps";
    StepUntil([&] { return v.buttonAppeared.size() == 3; }, 200);
    std::vector<std::pair<std::string, std::uint64_t>> expected{
        {"Pop0", start + 7 + 84}, {"Pop1", start + 14 + 84}, {"Pop2", start + 21 + 84}};
    EXPECT_EQ(v.buttonAppeared, expected);
    for (SceneObject* b : buttons) {
        EXPECT_EQ(b->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    }
}

// A landscape orientation selects the landscape anchor whatever the width, even at 100. In
// portrait the width decides, and the comparison is strict: 900 against a minimum of 900 stays
// portrait, 901 does not. One loaded view serves all rows because the anchor is worked out anew at
// each call.
TEST_F(ViewButtons, InAnchorFollowsOrientationAndWidth) {
    struct Case {
        ScreenOrientation orientation;
        float width;
        float minWidthForPortrait;
        bool landscapeAnchor;
    };
    const Case cases[] = {
        {ScreenOrientation::Portrait, 900, 900, false},
        {ScreenOrientation::Portrait, 901, 900, true},
        {ScreenOrientation::PortraitUpsideDown, 900, 900, false},
        {ScreenOrientation::Portrait, 1000, 1200, false},
        {ScreenOrientation::LandscapeLeft, 100, 900, true},
        {ScreenOrientation::LandscapeRight, 5000, 900, true},
    };
    LoadView({.movingButtons = 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.orientation)) + " " + std::to_string(c.width));
        GetDevice().RequestOrientation(c.orientation);
        Layout(0).sizeDelta.x = c.width;
        Moving(0).minWidthForPortrait = c.minWidthForPortrait;
        EXPECT_EQ(Moving(0).inPosition(), &InContent(c.landscapeAnchor ? "InLandscape" : "InPortrait"));
    }
}

// Each button has a turn of the given time, including an inactive one that is not moved. At 0.5 s
// a turn lasts 32 frames: buttons 0, 1 and 3 start at 0, 32 and 96, the turn at 64 passes unused,
// and the routine ends at 128. A time of 0 still costs one frame for each turn.
TEST_F(ViewButtons, MoveRoutinesStepThroughTheButtonsSkippingInactiveOnesButNotTheirTurn) {
    struct Case {
        bool in;
        float time;
        std::vector<int> startFrames;
        int endFrame;
        Vector3 anchor;
    };
    const Case cases[] = {
        {true, 0, {0, 1, -1, 3}, 4, landscapeAnchor},
        {true, 0.5f, {0, 32, -1, 96}, 128, landscapeAnchor},
        {false, 0, {0, 1, -1, 3}, 4, outAnchor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in) + " " + std::to_string(c.time));
        Restart();
        ProbeView& v = LoadView({.movingButtons = 4, .inactiveMovingButtons = {2}});
        std::uint64_t start = Frame();
        Engine::RoutineId id = v.StartRoutine(c.in ? v.MoveButtonsIn(c.time) : v.MoveButtonsOut(c.time));
        // Watching up to endFrame - 1 lets exactly endFrame frames pass, so the checks below see
        // the world at the frame where the routine should have ended.
        EXPECT_EQ(FirstTweenFrames(MovingObjects(4), c.endFrame - 1), c.startFrames);
        EXPECT_EQ(Frame() - start, static_cast<std::uint64_t>(c.endFrame));
        EXPECT_FALSE(Running(id)) << "ends after the last button's wait";
        StepSeconds(1.5);
        for (int i : {0, 1, 3}) {
            EXPECT_EQ(LocalPosition(Moving(i).GetSceneObject()), c.anchor) << i;
        }
        // The inactive button has to stay where it was loaded, not jump to the anchor.
        EXPECT_EQ(LocalPosition(Moving(2).GetSceneObject()), (Vector3{0, 0, 0}));
    }
}

TEST_F(ViewButtons, EmptyButtonListsEndTheirRoutinesAtOnce) {
    ProbeView& v = LoadView();
    EXPECT_FALSE(Running(v.StartRoutine(v.MoveButtonsIn(0.5f))));
    EXPECT_FALSE(Running(v.StartRoutine(v.MoveButtonsOut(0.5f))));
    // The routine count is compared with its value just before the call, as other routines may be
    // running in the world.
    std::size_t routines = World().Routines().Count();
    v.AnimateButtonsAppearance();
    EXPECT_EQ(World().Routines().Count(), routines);
}

TEST_F(ViewButtons, ShowButtonsMovesFromTheNextFrameWhateverTheTimes) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        Restart();
        ProbeView& v = LoadView({.movingButtons = 2});
        // The times 3 and 4 have no effect: the first button starts one frame after the call and
        // the second a frame later. As seconds, 3 alone would already be 192 frames.
        v.StartRoutine(v.ShowButtons(show, 3, 4));
        EXPECT_EQ(FirstTweenFrames(MovingObjects(2), 3), (std::vector<int>{1, 2}));
        StepSeconds(1.5);
        EXPECT_EQ(LocalPosition(Moving(1).GetSceneObject()), show ? landscapeAnchor : outAnchor);
    }
}

// The flag changes at the call, while the buttons need time to arrive, hence the wait before each
// position check. Appearing leaves the flag false and disappearing sets it.
TEST_F(ViewButtons, TapScreenMovesTheButtonsAndSetsTheFlag) {
    ProbeView& v = LoadView({.movingButtons = 1});
    SceneObject& button = Moving(0).GetSceneObject();
    Engine::TypeRegistry::Call(v, "TapScreenAppear");
    EXPECT_FALSE(v.screenTap);
    StepSeconds(1.5);
    EXPECT_EQ(LocalPosition(button), landscapeAnchor);
    Engine::TypeRegistry::Call(v, "TapScreenDisappear");
    EXPECT_TRUE(v.screenTap);
    StepSeconds(1.5);
    EXPECT_EQ(LocalPosition(button), outAnchor);
}

// The panel starts as push on the left; the button's left edge lies 50 units in, the safe edge at 100.
TEST_F(ViewButtons, MovingSwitchesTheSafeAreaConstraintAndAppliesTheDeviceSafeArea) {
    // A normal button is pushed by the safe area when it moves in and released when it moves out;
    // `reverse` swaps the two. Push carries the left edge from 50 to the safe edge at 100, and
    // None lets it return to 50.
    struct Case {
        bool reverse;
        bool in;
        SafeAreaConstraint kind;
        float left;
    };
    const Case cases[] = {
        {false, false, SafeAreaConstraint::None, 50},
        {false, true, SafeAreaConstraint::Push, 100},
        {true, true, SafeAreaConstraint::None, 50},
        {true, false, SafeAreaConstraint::Push, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reverse) + " " + std::to_string(c.in));
        Restart();
        LoadView({.movingButtons = 1, .safeAreaPanels = true, .reverseButtons = c.reverse});
        GetDevice().SetSafeArea(Engine::Rect{100, 0, 2140, 1080});
        auto& panel = *Moving(0).GetComponent<Engine::UI::SafeAreaPanel>();
        auto move = [&](bool in) { in ? Moving(0).OnMoveIn() : Moving(0).OnMoveOut(); };
        // Whatever the last move left, the move restores the side saved at start.
        move(!c.in);
        panel.horizontalSide = SafeAreaSide::Right;

        // The constraint is now of the opposite kind, so this move has to switch it. In the first
        // row the edge goes from 100 back to 50, in the second from 50 to 100.
        move(c.in);
        EXPECT_EQ(panel.horizontalConstraint, c.kind);
        if (c.kind != SafeAreaConstraint::None) {
            EXPECT_EQ(panel.horizontalSide, SafeAreaSide::Left);
        }
        EXPECT_FLOAT_EQ(Layout(0).OffsetMin().x, c.left);
    }
}

// The left edge is pinned at -10 when a move starts and, on the way in, again with each tween
// step. The loop pushes the edge to -50 before every frame to show that the step restores it, and
// checks that the bottom and the opposite corner are left alone.
TEST_F(ViewButtons, ZeroLeftPinsTheLeftEdgeOnEveryMoveAndEveryStepOfAMoveIn) {
    ProbeView& v = LoadView({.movingButtons = 1, .zeroLeft = true});
    Engine::UI::RectTransform& layout = Layout(0);
    const Engine::Vector2 offsetMax = layout.OffsetMax();
    const float bottom = layout.OffsetMin().y;

    v.StartRoutine(v.MoveButtonsIn(0));
    EXPECT_FLOAT_EQ(layout.OffsetMin().x, -10);
    for (int step = 0; step < 70; ++step) {
        layout.SetOffsetMin({-50, bottom});
        StepFrames(1);
        // Pinning depends on a running tween, so the frame after which none is left is not
        // checked. The first pass is checked in any case, and 70 is just an upper limit for the
        // loop.
        if (Engine::Tween::Count(layout.GetSceneObject()) == 0 && step > 0) {
            break;
        }
        SCOPED_TRACE(step);
        ASSERT_FLOAT_EQ(layout.OffsetMin().x, -10);
        ASSERT_FLOAT_EQ(layout.OffsetMin().y, bottom);
        ASSERT_EQ(layout.OffsetMax(), offsetMax);
    }

    v.StartRoutine(v.MoveButtonsOut(0));
    EXPECT_FLOAT_EQ(layout.OffsetMin().x, -10);
    // The start of the outward move has already pinned the edge, so a value still at -50 half a
    // second later shows that nothing rewrites it.
    layout.SetOffsetMin({-50, bottom});
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(layout.OffsetMin().x, -50) << "no per-step pinning on the way out";
}

TEST_F(ViewButtons, EveryShowBringsTheButtonsInOnceThoughEachCanvasAsksForIt) {
    ProbeView& v = LoadView({.movingButtons = 1});
    SceneObject& button = Moving(0).GetSceneObject();
    v.screenTap = false;
    v.Show();
    EXPECT_TRUE(v.screenTap);
    EXPECT_EQ(Engine::Tween::Count(button), 2) << "one move per canvas updater";
    // Both tweens exist right after the show, and the duplicate goes with the next frame. Checking
    // just the later count would hide that two moves were requested.
    StepFrames(1);
    EXPECT_EQ(Engine::Tween::Count(button), 1) << "the identical second move is dropped";
    StepSeconds(1.5);
    EXPECT_EQ(LocalPosition(button), landscapeAnchor);
}

TEST_F(ViewButtons, RotationToPortraitBringsTheButtonsToThePortraitAnchorAndReappliesSafeAreas) {
    ProbeView& v = LoadView({.movingButtons = 1, .safeAreaPanels = true});
    SceneObject& button = Moving(0).GetSceneObject();
    v.Show();
    StepSeconds(1.5);
    ASSERT_EQ(LocalPosition(button), landscapeAnchor);
    ASSERT_FLOAT_EQ(Layout(0).OffsetMin().x, 50);

    // The flag is reset so that the rotation itself must set it again. The new safe area is in
    // place before the orientation changes, so handling the rotation already finds the edge at 100
    // and pushes the button there from 50.
    v.screenTap = false;
    GetDevice().SetSafeArea(Engine::Rect{100, 0, 980, 2340});
    GetDevice().RequestOrientation(ScreenOrientation::Portrait);
    StepSeconds(1.5);
    EXPECT_TRUE(v.screenTap);
    EXPECT_EQ(LocalPosition(button), portraitAnchor);
    EXPECT_FLOAT_EQ(Layout(0).OffsetMin().x, 100);
}

TEST_F(ViewButtons, ForceCanvasUpdateByNameRunsTheSizeChangeHandling) {
    ProbeView& v = LoadView({.movingButtons = 1});
    v.screenTap = false;
    auto& updater = *Find("UICanvas").GetComponent<CanvasUpdater>();
    // The refresh counter is shared by all canvases, so it is compared with an earlier reading and
    // not with a fixed number. No frame is stepped: flag, tween and refresh must all come from the
    // call itself.
    int refreshes = Engine::UI::Canvas::ForceUpdateCount();
    Engine::TypeRegistry::Call(updater, "ForceCanvasUpdate");
    EXPECT_TRUE(v.screenTap);
    EXPECT_EQ(Engine::Tween::Count(Moving(0).GetSceneObject()), 1);
    EXPECT_GT(Engine::UI::Canvas::ForceUpdateCount(), refreshes);
}

} // namespace
} // namespace ViewTests
