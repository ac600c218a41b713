#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Tests/Engine/Tween/TweenProbe.h"
#include "Tests/Fixtures/TestWorld.h"

#include <cmath>

using namespace Engine;

namespace TweenTests {
namespace {

class TweenWorld : public Morvane::Testing::TestWorld {
public:
    TweenWorld() {
        TweenProbe::RegisterType();
        OtherProbe::RegisterType();
        Bystander::RegisterType();
    }
    SceneObject& Make(const std::string& name, Vector3 localPosition = {}) {
        SceneObject& o = TestScene().CreateObject(name);
        o.GetTransform().SetLocalPosition(localPosition);
        return o;
    }
    static float LocalX(const SceneObject& o) { return o.GetTransform().LocalPosition().x; }
};

TEST_F(TweenWorld, SlideOfAThirdOfASecondArrivesOnTheFirstFrameAtOrPastItsDuration) {
    SceneObject& parent = Make("Parent", {50, 0, 0});
    SceneObject& content = parent.CreateChild("Content");
    content.GetTransform().SetLocalPosition({100, 7, 0});
    StepFrames(1);
    Tween::MoveTo(content, {{"x", 0}, {"time", 0.33f}, {"islocal", true}});

    StepFrames(21); // 21/64 s = 0.328 s
    EXPECT_GT(LocalX(content), 0.0f);
    EXPECT_LT(LocalX(content), 1.0f) << "ease-out exponential is nearly there by the end";
    StepFrames(1); // 22/64 s = 0.344 s
    EXPECT_EQ(content.GetTransform().LocalPosition(), (Vector3{0, 7, 0})) << "only x moves, in local space";
    EXPECT_FLOAT_EQ(content.GetTransform().Position().x, 50.0f);
    EXPECT_EQ(Tween::Count(content), 0);
}

TEST_F(TweenWorld, DefaultsAreOneSecondEaseOutExponentialInWorldSpace) {
    SceneObject& parent = Make("Parent", {10, 0, 0});
    SceneObject& child = parent.CreateChild("Child");
    Tween::MoveTo(child, {{"x", 110}}); // world x from 10 to 110

    StepFrames(32); // half-way in time: 1 - 2^-5 of the way
    EXPECT_NEAR(child.GetTransform().Position().x, 10 + 100 * (1 - std::pow(2.0f, -5.0f)), 1e-3);
    StepFrames(31);
    EXPECT_EQ(Tween::Count(child), 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 110.0f);
    EXPECT_FLOAT_EQ(LocalX(child), 100.0f);
    EXPECT_EQ(Tween::Count(child), 0);
}

TEST_F(TweenWorld, ValueTweenReportsEachStepToEveryComponentThatHasTheOperationAndEndsExactlyAtTo) {
    SceneObject& root = Make("Root");
    auto& first = root.AddComponent<TweenProbe>();
    root.AddComponent<Bystander>();
    auto& second = root.AddComponent<OtherProbe>();
    Tween::ValueTo(root, {{"from", 0.2f}, {"to", 0.7f}, {"time", 0.3f}, {"onupdate", "Receive"}});

    StepFrames(25);
    ASSERT_EQ(first.values.size(), 20u) << "0.3 s of 1/64 s frames is 20 steps";
    EXPECT_EQ(first.values, second.values);
    EXPECT_EQ(first.values.back(), 0.7f) << "exactly the target, not a near value";
    for (std::size_t i = 1; i < first.values.size(); ++i) {
        EXPECT_GT(first.values[i], first.values[i - 1]);
    }
    EXPECT_GT(first.values.front(), 0.2f);
    EXPECT_FALSE(HasLogContaining("No component")) << "delivered, so no warning";
}

TEST_F(TweenWorld, CallbacksGoToTheChosenTargetObjectWithTheFixedArgument) {
    SceneObject& view = Make("View");
    auto& viewProbe = view.AddComponent<TweenProbe>();
    SceneObject& button = Make("Button");
    auto& buttonProbe = button.AddComponent<TweenProbe>();
    button.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    Tween::ScaleTo(button, {{"scale", Vector3{1, 1, 1}},
                            {"time", 1.3f},
                            {"isLocal", true},
                            {"onupdate", "Updated"},
                            {"oncomplete", "Done"},
                            {"oncompletetarget", &view},
                            {"oncompleteparams", &button}});

    StepFrames(83); // 83/64 s = 1.297 s
    EXPECT_TRUE(viewProbe.completions.empty());
    StepFrames(1);
    ASSERT_EQ(viewProbe.completions.size(), 1u);
    EXPECT_EQ(viewProbe.completions[0].Get(), &button);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(buttonProbe.updates, 84) << "the per-step callback defaults to the tweened object";
    EXPECT_TRUE(buttonProbe.completions.empty());
    StepFrames(10);
    EXPECT_EQ(viewProbe.completions.size(), 1u);
}

TEST_F(TweenWorld, IdenticalMoveIsDroppedAndADifferentOneReplacesTheRunningMove) {
    SceneObject& a = Make("A");
    auto& probe = a.AddComponent<TweenProbe>();
    SceneObject& b = Make("B");
    TweenSettings toTen{{"position", Vector3{10, 0, 0}}, {"islocal", true}, {"oncomplete", "Done"}};
    Tween::MoveTo(a, toTen);
    Tween::MoveTo(b, toTen);
    StepFrames(10);
    Tween::MoveTo(a, toTen);                                                 // identical: dropped
    Tween::MoveTo(b, {{"position", Vector3{-10, 0, 0}}, {"islocal", true}}); // different: replaces
    Tween::ScaleTo(a, {{"scale", Vector3{2, 2, 2}}, {"time", 0.5f}});        // another kind: no conflict

    StepFrames(54); // the first tweens' full second
    EXPECT_EQ(a.GetTransform().LocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(probe.completions.size(), 1u);
    EXPECT_EQ(a.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(Tween::Count(a), 0) << "the identical tween did not run on after the first";
    EXPECT_LT(LocalX(b), 0.0f) << "the replacement took over from where the first had got to";
    StepFrames(11);
    EXPECT_EQ(b.GetTransform().LocalPosition(), (Vector3{-10, 0, 0}));
}

TEST_F(TweenWorld, ReplacementStartsFromWhereTheObjectWasPutNotWhereTheOldTweenWouldTakeIt) {
    SceneObject& content = Make("Content");
    Tween::MoveTo(content, {{"x", -100}, {"time", 0.33f}, {"islocal", true}}); // sliding out
    StepFrames(5);
    content.GetTransform().SetLocalPosition({100, 0, 0}); // slide in again from the right
    Tween::MoveTo(content, {{"x", 0}, {"time", 0.33f}, {"islocal", true}});
    StepFrames(1);
    float expected = 100 * std::pow(2.0f, -10 * (1 / 64.0f) / 0.33f);
    EXPECT_NEAR(LocalX(content), expected, 1e-3);
    StepFrames(21);
    EXPECT_FLOAT_EQ(LocalX(content), 0.0f);
}

TEST_F(TweenWorld, SettingNamesIgnoreCaseAndWholeNumbersEqualFloats) {
    struct Case {
        TweenSettings first;
        TweenSettings second;
        bool same;
    };
    const Case cases[] = {
        {{{"isLocal", true}}, {{"islocal", true}}, true},
        {{{"time", 1}}, {{"TIME", 1.0f}}, true},
        {{{"x", 0}}, {{"x", 0.0}}, true},
        {{{"x", 0}}, {{"x", 1}}, false},
        {{{"islocal", true}}, {{"islocal", false}}, false},
        {{{"onupdate", "A"}}, {{"onupdate", "a"}}, false}, // names of operations keep their case
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first == c.second, c.same);
    }

    // A tween reads its settings the same way: "Time" 1/2 and "ISLOCAL" are understood.
    SceneObject& parent = Make("Parent", {5, 0, 0});
    SceneObject& o = parent.CreateChild("O");
    o.GetTransform().SetLocalPosition({4, 0, 0});
    Tween::MoveTo(o, {{"X", 0}, {"Time", 0.5}, {"ISLOCAL", true}});
    StepFrames(32);
    EXPECT_FLOAT_EQ(LocalX(o), 0.0f);
    EXPECT_EQ(Tween::Count(o), 0);
}

TEST_F(TweenWorld, DelayWaitsAndStartValuesAreReadWhenItIsOver) {
    SceneObject& o = Make("O", {0, 0, 0});
    Tween::MoveTo(o, {{"x", 8}, {"time", 0.25f}, {"delay", 0.5f}, {"islocal", true}, {"easetype", "linear"}});
    StepFrames(16);
    EXPECT_FLOAT_EQ(LocalX(o), 0.0f);
    o.GetTransform().SetLocalPosition({4, 0, 0}); // moved during the delay: the tween starts from here
    StepFrames(16 + 8);                           // 0.5 s delay, then half of 0.25 s
    EXPECT_FLOAT_EQ(LocalX(o), 6.0f);
    StepFrames(7);
    EXPECT_LT(LocalX(o), 8.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(LocalX(o), 8.0f);
}

TEST_F(TweenWorld, LoopingTweensRepeatOrTurnBackAndNeverComplete) {
    struct Case {
        const char* loop;
        int frames;
        float x;
    };
    const Case cases[] = {
        {"loop", 8, 2.5f},     {"loop", 40, 2.5f},     {"Loop", 48, 5.0f},
        {"pingPong", 8, 2.5f}, {"pingpong", 40, 7.5f}, {"PINGPONG", 72, 2.5f},
    };
    for (const auto& c : cases) {
        SceneObject& o = Make(c.loop);
        auto& probe = o.AddComponent<TweenProbe>();
        Tween::MoveTo(o, {{"x", 10},
                          {"time", 0.5f},
                          {"easetype", "linear"},
                          {"looptype", c.loop},
                          {"oncomplete", "Done"}});
        StepFrames(c.frames);
        EXPECT_FLOAT_EQ(LocalX(o), c.x) << c.loop << " after " << c.frames;
        EXPECT_EQ(Tween::Count(o), 1);
        EXPECT_TRUE(probe.completions.empty());
        Tween::Stop(o);
    }
}

TEST_F(TweenWorld, ScaledFrameTimeDrivesTweens) {
    SceneObject& o = Make("O", {1, 0, 0});
    Time::SetTimeScale(0.5f);
    Tween::MoveTo(o, {{"x", 0}, {"time", 0.33f}, {"islocal", true}});
    StepFrames(42); // 42/128 s scaled = 0.328 s
    EXPECT_GT(LocalX(o), 0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(LocalX(o), 0.0f);
}

TEST_F(TweenWorld, InactiveObjectPausesItsTweenUntilActiveAgain) {
    SceneObject& o = Make("O", {1, 0, 0});
    Tween::MoveTo(o, {{"x", 0}, {"time", 0.5f}, {"islocal", true}});
    StepFrames(10);
    float reached = LocalX(o);
    o.SetActive(false);
    StepFrames(40);
    EXPECT_FLOAT_EQ(LocalX(o), reached);
    o.SetActive(true);
    StepFrames(21);
    EXPECT_GT(LocalX(o), 0.0f) << "22 more frames are needed to make up 0.5 s";
    StepFrames(1);
    EXPECT_FLOAT_EQ(LocalX(o), 0.0f);
}

TEST_F(TweenWorld, DestroyedObjectOrCallbackTargetEndsOrSkipsSilently) {
    SceneObject& doomed = Make("Doomed");
    SceneObject& watcher = Make("Watcher");
    auto& watcherProbe = watcher.AddComponent<TweenProbe>();
    Tween::ValueTo(doomed, {{"from", 0},
                            {"to", 1},
                            {"onupdate", "Receive"},
                            {"onupdatetarget", &watcher},
                            {"oncomplete", "Done"},
                            {"oncompletetarget", &watcher}});
    SceneObject& mover = Make("Mover");
    SceneObject& gone = Make("Gone");
    gone.AddComponent<TweenProbe>();
    Tween::MoveTo(mover, {{"x", 3}, {"time", 0.25f}, {"onupdate", "Updated"}, {"onupdatetarget", &gone}});
    StepFrames(5);
    EXPECT_EQ(watcherProbe.values.size(), 5u);
    Destroy(doomed);
    Destroy(gone);
    ClearLog();
    StepFrames(80);
    EXPECT_EQ(watcherProbe.values.size(), 6u) << "destruction waits for the end of the next frame";
    EXPECT_TRUE(watcherProbe.completions.empty());
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, 3.0f) << "a tween outlives its callback target";
    EXPECT_TRUE(LogEntries().empty());
}

TEST_F(TweenWorld, CallbackWithoutReceiverWarnsOnceAndTheTweenStillRuns) {
    SceneObject& o = Make("O");
    o.AddComponent<Bystander>();
    Tween::ValueTo(o, {{"from", 0}, {"to", 1}, {"time", 0.1f}, {"onupdate", "Missing"}});
    StepFrames(10);
    EXPECT_EQ(LogLines(LogLevel::Warning),
              std::vector<std::string>{"No component of \"O\" has the tween callback \"Missing\""});
    EXPECT_EQ(Tween::Count(o), 0);
}

} // namespace
} // namespace TweenTests
