/*
 * Checks how a view appears and disappears: at once, with a slide or with a fade, and what happens
 * when a show and a hide overlap. The tests load a view through LoadView, call its operations,
 * advance the clock in frames of 1/64 s where time matters, and compare canvas state, content
 * position, input flags and the frames ProbeView recorded. A slide-out hides the view through a
 * delayed Hide call, so several tests depend on the exact frame at which that call falls due. The
 * loops over a Case table call Restart and then LoadView, because the fixture's helpers work on
 * the view loaded last.
 */
#include "Tests/Runtime/UI/ViewWorld.h"

#include <cmath>

namespace ViewTests {
namespace {

class ViewShowHide : public ViewWorld {};

TEST_F(ViewShowHide, CreationCollectsTheActiveCanvasesAndStartGivesEachAnUpdater) {
    ProbeView& v = LoadView();
    // The empty path stands for the view's own object, which Find cannot name because its paths
    // start below the view.
    for (const char* path : {"", "UICanvas"}) {
        SceneObject& object = path[0] ? Find(path) : v.GetSceneObject();
        CanvasUpdater* updater = object.GetComponent<CanvasUpdater>();
        ASSERT_NE(updater, nullptr) << path;
        EXPECT_EQ(updater->parentUIView.Get(), &v);
    }
    SceneObject& hidden = Find("Hidden");
    EXPECT_EQ(hidden.GetComponent<CanvasUpdater>(), nullptr)
        << "inactive at creation: not one of the canvases";
    v.Hide();
    EXPECT_TRUE(hidden.GetComponent<Engine::UI::Canvas>()->Enabled()) << "Hide leaves it alone";
}

TEST_F(ViewShowHide, SlideInStartsOneCanvasWidthAwayAndReachesZeroOnTheTwentySecondFrame) {
    struct Case {
        AnimationDirection direction;
        float startX;
    };
    for (const Case& c :
         {Case{AnimationDirection::right, canvasWidth}, Case{AnimationDirection::left, -canvasWidth}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Restart();
        ProbeView& v = LoadView();
        v.Hide();
        Group().interactable = false;
        Group().blocksRaycasts = false;
        // All three coordinates differ from the expected ones, so a slide that left one of them
        // untouched would show up.
        Content().GetTransform().SetLocalPosition({12, 34, 56});

        v.ShowAnimated(c.direction);
        // The content takes the main canvas's y and z.
        EXPECT_EQ(LocalPosition(Content()), (Vector3{c.startX, 7, 3}));
        ExpectShown("at once");
        EXPECT_TRUE(Group().interactable);
        EXPECT_TRUE(Group().blocksRaycasts);
        EXPECT_EQ(v.appearFrames.size(), 1u);

        // 0.33 s is 21.12 frames of 1/64 s.
        StepFrames(21);
        // 21 frames are 0.328125 s of 0.33 s. A linear slide would still be about 1920 * 0.0057 =
        // 10.9 units away, so the limit of 3 also requires the motion to slow down towards its
        // end.
        EXPECT_NE(LocalPosition(Content()).x, 0);
        EXPECT_LT(std::abs(LocalPosition(Content()).x), 3);
        StepFrames(1);
        EXPECT_EQ(LocalPosition(Content()), (Vector3{0, 7, 3}));
    }
}

TEST_F(ViewShowHide, SlideOutLeavesTheWayAwayAndHidesAfterTheSlideWithASecondDisappearHook) {
    struct Case {
        AnimationDirection direction;
        float endX;
    };
    for (const Case& c :
         {Case{AnimationDirection::right, -canvasWidth}, Case{AnimationDirection::left, canvasWidth}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Restart();
        ProbeView& v = LoadView();
        v.Show();
        Group().interactable = false;
        // Moves the canvas itself sideways: HideAnimated has to set its x back to 0 while keeping
        // y and z, and only the content below it slides out.
        Find("UICanvas").GetTransform().SetLocalPosition({40, 7, 3});
        std::uint64_t start = Frame();

        v.HideAnimated(c.direction);
        EXPECT_EQ(LocalPosition(Find("UICanvas")), (Vector3{0, 7, 3}));
        // The first hook runs inside the HideAnimated call; the second entry, checked below, comes
        // from the delayed Hide.
        EXPECT_EQ(v.disappearFrames, (std::vector<std::uint64_t>{start}));
        EXPECT_TRUE(v.IsInvoking("Hide"));

        StepFrames(21);
        ExpectShown("during the slide");
        EXPECT_FALSE(Group().interactable) << "the slide keeps the input settings";
        StepFrames(1);
        // The delayed hide runs on the first frame at or past 0.33 s: frame 22, as the slide ends.
        ExpectHidden("0.33 s later");
        EXPECT_EQ(LocalPosition(Content()).x, c.endX);
        EXPECT_EQ(v.disappearFrames, (std::vector<std::uint64_t>{start, start + 22}));
        EXPECT_FALSE(Group().interactable);
    }
}

// A later show keeps the view up: the delayed hide of the earlier slide-out is skipped.
TEST_F(ViewShowHide, AShowWithinTheSlideOutCancelsItsDelayedHide) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*show)(ProbeView&);
    };
    const Case cases[] = {
        {"Show", [](ProbeView& v) { v.Show(); }},
        {"ShowAnimated", [](ProbeView& v) { v.ShowAnimated(AnimationDirection::left); }},
        {"FadeIn", [](ProbeView& v) { v.FadeIn(0.1f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProbeView& v = LoadView();
        v.Show();
        v.HideAnimated(AnimationDirection::right);
        // Ten frames are well inside the 22 that the delayed hide waits, so the show arrives while
        // that hide is still pending.
        StepFrames(10);
        c.show(v);
        StepSeconds(1);
        ExpectShown("after the slide-out's delay");
        EXPECT_EQ(LocalPosition(Content()).x, 0) << "the slide-out no longer moves the content";
        // The one entry is the hook that HideAnimated ran when it was called.
        EXPECT_EQ(v.disappearFrames.size(), 1u) << "the skipped hide runs no hook";
        EXPECT_FALSE(v.IsInvoking("Hide"));
    }
}

TEST_F(ViewShowHide, OnlyTheSlideOutAfterTheLastShowHides) {
    ProbeView& v = LoadView();
    v.Show();
    v.HideAnimated(AnimationDirection::right); // frame 1, due at frame 23
    StepFrames(5);
    // Frame 6: this show cancels only the hide due at frame 23. The slide-out started later must
    // still get its own full delay.
    v.Show();
    StepFrames(5);
    v.HideAnimated(AnimationDirection::right); // frame 11, due at frame 33
    // 11 + 12 = 23, the very frame on which the cancelled hide would have run. Ten more frames
    // reach 33, when the second one is due.
    StepFrames(12);
    ExpectShown("the first slide-out's delay is over");
    StepFrames(10);
    ExpectHidden("the second slide-out's delay is over");
}

TEST_F(ViewShowHide, SlidingTheCurrentViewOutAndInAgainKeepsItShown) {
    ProbeView& v = LoadView();
    v.Show();
    v.HideAnimated(AnimationDirection::right);
    // No frame passes between the two calls, so the pending hide has to be dropped even when the
    // show comes in the same frame.
    v.ShowAnimated(AnimationDirection::right);
    StepSeconds(1);
    ExpectShown("after both slides");
    EXPECT_EQ(LocalPosition(Content()).x, 0);
}

TEST_F(ViewShowHide, ShowPutsTheContentBackAndShowAnimatedAlwaysStartsFromItsEdge) {
    ProbeView& v = LoadView();
    v.Show();
    v.HideAnimated(AnimationDirection::right);
    StepSeconds(1);
    ASSERT_EQ(LocalPosition(Content()).x, -canvasWidth);
    v.Show();
    // Show resets all three coordinates, unlike ShowAnimated, which gives the content the main
    // canvas's y and z.
    EXPECT_EQ(LocalPosition(Content()), (Vector3{0, 0, 0}));
    ExpectShown("after Show");
    v.ShowAnimated(AnimationDirection::left);
    EXPECT_EQ(LocalPosition(Content()).x, -canvasWidth);
}

TEST_F(ViewShowHide, HideRunsTheHookAndKeepsTheInputSettings) {
    ProbeView& v = LoadView();
    v.Show();
    // The two flags get opposite values, so a Hide that forced both to the same value would fail
    // one of the checks below.
    Group().interactable = true;
    Group().blocksRaycasts = false;
    v.Hide();
    ExpectHidden("after Hide");
    EXPECT_TRUE(Group().interactable);
    EXPECT_FALSE(Group().blocksRaycasts);
    EXPECT_EQ(v.disappearFrames.size(), 1u);
}

TEST_F(ViewShowHide, FadeInShowsAtOnceAndTakesInputFromItsFirstStep) {
    ProbeView& v = LoadView();
    v.Hide();
    Group().interactable = false;
    Group().blocksRaycasts = false;
    Content().GetTransform().SetLocalPosition({9, 9, 9});

    v.FadeIn(2);
    // ExpectShown requires alpha 1, so the view is fully opaque from the call on and does not ramp
    // up.
    ExpectShown("at once");
    EXPECT_EQ(LocalPosition(Content()), (Vector3{0, 0, 0}));
    EXPECT_EQ(v.appearFrames.size(), 1u);
    EXPECT_FALSE(Group().interactable) << "until the first step";
    EXPECT_FALSE(Group().blocksRaycasts);
    StepFrames(1);
    EXPECT_TRUE(Group().interactable);
    EXPECT_TRUE(Group().blocksRaycasts);
    StepSeconds(2.5);
    ExpectShown("after the fade");
}

TEST_F(ViewShowHide, FadeOutStaysOpaqueWithoutInputThenHidesOnItsLastStep) {
    ProbeView& v = LoadView();
    v.Show();
    v.FadeOut(2);
    EXPECT_EQ(v.disappearFrames.size(), 1u);
    EXPECT_TRUE(Group().interactable) << "until the first step";
    // Two seconds are 128 frames; the last one reports exactly 0.
    for (int frame = 1; frame < 128; ++frame) {
        StepFrames(1);
        SCOPED_TRACE(frame);
        // ASSERT ends the test at the first wrong frame; EXPECT could repeat the same failure for
        // up to 127 frames.
        ASSERT_FALSE(Group().interactable);
        ASSERT_FALSE(Group().blocksRaycasts);
        ExpectShown("during the fade");
    }
    StepFrames(1);
    ExpectHidden("at the last step");
    // Still one entry: FadeOut ran the hook when it was called, and the hide on the last step does
    // not run it again.
    EXPECT_EQ(v.disappearFrames.size(), 1u);
}

TEST_F(ViewShowHide, FadesWithoutACanvasGroupOnlyLogTheError) {
    const std::string error = "Canvas Group component is missing, add it to the view to use fade";
    ProbeView& v = LoadView({.canvasGroup = false});
    v.Hide();
    // ExpectHidden is no use here, since it reads the alpha of a canvas group this view does not
    // have.
    EXPECT_EQ(CanvasesEnabled(), (std::vector<bool>{false, false})) << "the other operations still work";
    // Drops the entry made by Hide, so that the empty list checked below speaks for the fades
    // alone.
    v.disappearFrames.clear();
    ClearLog();

    v.FadeIn(1);
    v.FadeOut(1);
    StepSeconds(1.5);
    EXPECT_EQ(CountLog(error), 2);
    // Together with the count above, this shows that the two fades logged this message once each
    // and no other error.
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(v.appearFrames.empty());
    EXPECT_TRUE(v.disappearFrames.empty());
    EXPECT_EQ(CanvasesEnabled(), (std::vector<bool>{false, false}));
}

TEST_F(ViewShowHide, ScreenOrientationFollowsAugmentedReality) {
    ProbeView& v = LoadView();
    // Turning augmented reality on and then off with the same view shows that the orientation is
    // also switched back.
    for (bool ar : {true, false}) {
        v.augmentedRealityOn = ar;
        v.SetScreenOrientation();
        EXPECT_EQ(GetDevice().RequestedOrientation(),
                  ar ? Engine::ScreenOrientation::AutoRotation : Engine::ScreenOrientation::LandscapeLeft);
    }
}

} // namespace
} // namespace ViewTests
