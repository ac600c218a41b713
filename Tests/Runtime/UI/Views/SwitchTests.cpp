/*
 * Checks the order of hooks, the visibility and the positions during the three kinds of screen
 * switch. An instant switch deactivates its target, waits 0.1 s and only then changes the current
 * screen, while a slide or a fade changes it at once and hides the old screen when the motion
 * ends. The tests step to the frame before an end and then one more, so a change in duration or
 * frame length breaks them. Most start from OpenLandingScreen, with Landing current and an empty
 * log.
 */
#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/UI/CanvasGroup.h"
#include "Runtime/UI/Views/ViewController.h"

#include <functional>

namespace Morvane::Testing {
namespace {

using Base::UI::AnimationDirection;
using Base::UI::UIView;
using Base::UI::ViewController;
using Lines = std::vector<std::string>;

// 0.1 s at 1/64 s a frame ends in the 7th frame; 0.33 s in the 22nd.
constexpr int instantFrames = 7;
constexpr int slideFrames = 22;

class SwitchTest : public ShellWorld {};

TEST_F(SwitchTest, TheFirstScreenOpensAfterTheWaitWhileTheOverlayIsGoneAtOnce) {
    ViewController& controller = LoadShell();
    StepFrames(1);
    ClearLog();
    controller.ToViewLandingPage();
    controller.HideViewLoadingOverlay();
    UIView& landing = View("Landing");
    EXPECT_TRUE(Hidden(View("Loading")));
    // The target is deactivated in the call itself, and becomes active again only when the wait is
    // over.
    EXPECT_FALSE(landing.GetSceneObject().ActiveSelf());

    // Six frames are 0.094 s, still short of 0.1 s; the seventh reaches 0.109 s and completes the
    // switch.
    StepFrames(instantFrames - 1);
    EXPECT_FALSE(landing.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(controller.currentView);
    EXPECT_TRUE(Hidden(landing));

    StepFrames(1);
    EXPECT_TRUE(landing.GetSceneObject().ActiveSelf());
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
    EXPECT_TRUE(Hidden(View("Loading")));
    // There is no disappear line, because no screen was current before.
    EXPECT_EQ(Hooks(), (Lines{"disable Landing", "enable Landing", "appear Landing"}));
}

TEST_F(SwitchTest, AnInstantSwitchToTheCurrentScreenHidesReactivatesAndShowsIt) {
    ViewController& controller = OpenLandingScreen();
    UIView& landing = View("Landing");
    controller.ChangeView(&landing);
    EXPECT_EQ(Hooks(), (Lines{"disable Landing"}));
    StepFrames(instantFrames - 1);
    EXPECT_EQ(Hooks().size(), 1u);
    StepFrames(1);
    // The current screen is also the target, so it receives the disappear hook as the old screen
    // and then the enable and appear hooks as the new one.
    EXPECT_EQ(Hooks(), (Lines{"disable Landing", "disappear Landing", "enable Landing", "appear Landing"}));
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
}

TEST_F(SwitchTest, AnInstantSwitchStopsTheRoutinesOfTheTarget) {
    ViewController& controller = OpenLandingScreen();
    UIView& scan = View("Scan");
    // Deactivating Scan stops this routine for good. Scan is active again after the wait, but the
    // routine does not resume, so the pop-up is still on after 0.5 s.
    scan.PopUpOff(&scan.GetSceneObject().CreateChild("Popup"));
    controller.ChangeView(&scan);
    StepSeconds(0.5);
    // The pop-up routine was waiting its 0.1 s when the switch deactivated the screen.
    EXPECT_TRUE(scan.GetSceneObject().FindChild("Popup")->ActiveSelf());
    EXPECT_EQ(controller.currentView.Get(), &scan);
}

// `act` receives the world because the cases are built before a scene exists, so views can be
// looked up only when the test runs.
struct SlideCase {
    const char* name;
    std::function<void(ViewController&, ShellWorld&)> act;
    const char* target;
    AnimationDirection direction;
};

class SlideSwitch : public ShellWorld, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideSwitch, MovesBothScreensTheSameWayAndHidesTheOldOneWhenTheSlideEnds) {
    const SlideCase& c = GetParam();
    ViewController& controller = OpenLandingScreen();
    UIView& landing = View("Landing");
    UIView& target = View(c.target);
    float w = SlideWidth(landing);
    ASSERT_GT(w, 0);
    // For `right` the target enters from +w and the old screen leaves to -w; `left` swaps the
    // signs. Both contents therefore travel the same way by the same distance.
    float enterFrom = c.direction == AnimationDirection::right ? w : -w;

    c.act(controller, *this);
    EXPECT_EQ(controller.currentView.Get(), &target);
    EXPECT_EQ(Hooks(), (Lines{"disappear Landing", fmt::format("appear {}", c.target)}));
    EXPECT_TRUE(Shown(target));
    // The old screen has already had its disappear hook but must stay visible while it slides out.
    EXPECT_TRUE(Shown(landing));
    EXPECT_EQ(ContentX(target), enterFrom);
    EXPECT_EQ(ContentX(landing), 0);

    // After 21 frames, or 0.328 s, the slide of 0.33 s is not complete, so the target is not yet
    // at 0. The next frame places both screens exactly.
    StepFrames(slideFrames - 1);
    EXPECT_TRUE(Shown(landing));
    EXPECT_NE(ContentX(target), 0);

    StepFrames(1);
    EXPECT_TRUE(Hidden(landing));
    EXPECT_TRUE(Shown(target));
    EXPECT_EQ(ContentX(target), 0);
    EXPECT_EQ(ContentX(landing), -enterFrom);
    // The old screen gets a second disappear hook when it is hidden at the end, so code in that
    // hook has to cope with being called twice per slide.
    EXPECT_EQ(Hooks(), (Lines{"disappear Landing", fmt::format("appear {}", c.target), "disappear Landing"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideSwitch,
    ::testing::Values(
        SlideCase{"ToViewScanQRCode", [](ViewController& vc, ShellWorld&) { vc.ToViewScanQRCode(); }, "Scan",
                  AnimationDirection::right},
        SlideCase{"ToViewColourScan", [](ViewController& vc, ShellWorld&) { vc.ToViewColourScan(); },
                  "Colour", AnimationDirection::right},
        SlideCase{"ChangeViewLeft",
                  [](ViewController& vc, ShellWorld& w) {
                      vc.ChangeView(&w.View("Colour"), AnimationDirection::left);
                  },
                  "Colour", AnimationDirection::left},
        SlideCase{"LoadPreviousView",
                  [](ViewController& vc, ShellWorld& w) { vc.LoadPreviousView(&w.View("Scan")); }, "Scan",
                  AnimationDirection::left}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is true for a fade and false for a slide.
class SwitchWithoutCurrentScreen : public ShellWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchWithoutCurrentScreen, OnlyBringsTheTargetIn) {
    ViewController& controller = LoadShell();
    StepFrames(1);
    ClearLog();
    UIView& scan = View("Scan");
    if (GetParam()) {
        controller.ChangeViewWithFade(&scan, 0.5f);
    } else {
        controller.ToViewScanQRCode();
    }
    // One second outlasts both the 0.33 s slide and the 0.5 s fade.
    StepSeconds(1);
    EXPECT_EQ(Hooks(), (Lines{"appear Scan"}));
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_TRUE(Shown(scan));
}

INSTANTIATE_TEST_SUITE_P(SlideAndFade, SwitchWithoutCurrentScreen, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Fade" : "Slide"); });

// At 1/64 s a frame, 0.5 s is exactly 32 frames. The steps of 1, 30 and 1 check the first frame,
// the 31st, where the old screen is still opaque, and the 32nd, which hides it.
TEST_F(SwitchTest, AFadeKeepsTheOldScreenOpaqueUntilItsLastStep) {
    ViewController& controller = OpenLandingScreen();
    UIView& landing = View("Landing");
    UIView& scan = View("Scan");
    controller.ChangeViewWithFade(&scan, 0.5f);
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_EQ(Hooks(), (Lines{"disappear Landing", "appear Scan"}));
    EXPECT_TRUE(Shown(scan));

    StepFrames(1);
    EXPECT_TRUE(Shown(landing));
    // The old screen stops taking input while it is still fully visible, so it cannot be pressed
    // during the fade.
    EXPECT_FALSE(landing.GetComponent<Engine::UI::CanvasGroup>()->interactable);
    StepFrames(30);
    EXPECT_TRUE(Shown(landing));
    StepFrames(1);
    EXPECT_TRUE(Hidden(landing));
    EXPECT_TRUE(Shown(scan));
    EXPECT_TRUE(scan.GetComponent<Engine::UI::CanvasGroup>()->interactable);
}

// The slide makes Colour current after 2 frames of the wait. The instant switch is not cancelled:
// at its 7th frame it treats Colour as the old screen, hides it and makes Scan current.
TEST_F(SwitchTest, ASlideDuringTheInstantWaitIsOverruledWhenTheWaitEnds) {
    ViewController& controller = OpenLandingScreen();
    UIView& scan = View("Scan");
    UIView& colour = View("Colour");
    controller.ChangeView(&scan);
    StepFrames(2);
    controller.ChangeView(&colour, AnimationDirection::right);
    EXPECT_EQ(controller.currentView.Get(), &colour);

    // Two frames of the wait have passed, so five more complete it.
    StepFrames(instantFrames - 2);
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_TRUE(Hidden(colour));
    EXPECT_TRUE(Shown(scan));
    EXPECT_EQ(Hooks(), (Lines{"disable Scan", "disappear Landing", "appear Colour", "disappear Colour",
                              "enable Scan", "appear Scan"}));
    // The slide had not yet hidden Landing when it was overruled. This extra time carries it past
    // its end, and Landing must not be left visible.
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(View("Landing")));
}

TEST_F(SwitchTest, ASwitchWithoutATargetChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(ViewController&)>>> cases = {
        {"instant", [](ViewController& vc) { vc.ChangeView(nullptr); }},
        {"slide", [](ViewController& vc) { vc.ChangeView(nullptr, AnimationDirection::right); }},
        {"fade", [](ViewController& vc) { vc.ChangeViewWithFade(nullptr, 1); }},
        {"previous", [](ViewController& vc) { vc.LoadPreviousView(nullptr); }},
        {"scan field empty",
         [](ViewController& vc) {
             // This empties the controller's field for the rest of the test, so a case that needs
             // the scan screen has to come before it.
             vc.viewScanQRCode.Reset();
             vc.ToViewScanQRCode();
         }},
    };
    ViewController& controller = OpenLandingScreen();
    UIView& landing = View("Landing");
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        // Clearing per case ties the error line and the absence of hooks to this case, not to an
        // earlier one.
        ClearLog();
        act(controller);
        StepSeconds(1);
        EXPECT_EQ(controller.currentView.Get(), &landing);
        EXPECT_TRUE(Shown(landing));
        EXPECT_TRUE(Hooks().empty());
        EXPECT_TRUE(HasLog("ViewController on \"ViewController\": a screen switch needs a target view",
                           Engine::LogLevel::Error));
    }
}

} // namespace
} // namespace Morvane::Testing
