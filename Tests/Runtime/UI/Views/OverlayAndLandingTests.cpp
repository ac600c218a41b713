/*
 * Exercises the loading overlay, the controller's memory and permission calls, and the scan button
 * of the landing page. The tests build a scene from JSON, call the controller or a view, and read
 * back alpha, canvas, content position and log lines. Frames advance only when a test steps them,
 * so an assertion right after a call sees what the call itself did, and one after a step also sees
 * what running routines did.
 */
#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLandingPage.h"
#include "Runtime/UI/Views/ViewLoading.h"

#include <fmt/format.h>

#include <functional>

namespace Morvane::Testing {
namespace {

using Base::UI::UIView;
using Base::UI::ViewController;
using Base::UI::ViewLandingPage;
using Base::UI::ViewLoading;

class OverlayTest : public ShellWorld {};

TEST_F(OverlayTest, ShowErrorLoadingShowsTheOverlayLikeALoadAndNeverCallsBack) {
    const std::vector<std::pair<const char*, std::function<void(ViewController&, bool&)>>> cases = {
        {"ShowViewLoadingLoad", [](ViewController& vc, bool&) { vc.ShowViewLoadingLoad(); }},
        {"ShowErrorLoading",
         [](ViewController& vc, bool& called) { vc.ShowErrorLoading([&called] { called = true; }); }},
    };
    ViewController& controller = OpenLandingScreen();
    UIView& overlay = View("Loading");
    for (const auto& [name, show] : cases) {
        SCOPED_TRACE(name);
        // The previous case leaves the overlay up, so it is hidden again first; otherwise the
        // second case would pass without showing anything.
        controller.HideViewLoadingOverlay();
        ASSERT_TRUE(Hidden(overlay));
        bool called = false;
        show(controller, called);
        EXPECT_TRUE(Shown(overlay));
        // A full second gives a delayed callback time to run, so the flag still being false covers
        // more than the call itself.
        StepSeconds(1);
        EXPECT_FALSE(called);
        EXPECT_TRUE(Shown(overlay));
        EXPECT_EQ(controller.currentView.Get(), &View("Landing"));
        EXPECT_TRUE(Shown(View("Landing")));
    }
}

TEST_F(OverlayTest, EachLiveOverlayStaysSubscribedToTheSharedLoadNotificationsUntilItIsDestroyed) {
    LoadSceneFromString(fmt::format(R"({{"objects": [{}, {}]}})", ViewJson("a", "OverlayA", "ViewLoading"),
                                    ViewJson("b", "OverlayB", "ViewLoading")));
    // The counts are read before any frame is stepped, so both overlays must have subscribed while
    // the scene was loading.
    EXPECT_EQ(ViewLoading::OnInitialLoad.Count(), 2u);
    EXPECT_EQ(ViewLoading::OnLoad.Count(), 2u);

    ViewLoading::OnInitialLoad.Invoke();
    ViewLoading::OnLoad.Invoke(0.5f);
    StepFrames(1);
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());

    // The counts are checked one frame after the destroy call. They drop from 2 to 1, which shows
    // that OverlayA removes only its own handlers and leaves those of OverlayB.
    Engine::Destroy(Engine::SceneObject::Find("OverlayA"));
    StepFrames(1);
    EXPECT_EQ(ViewLoading::OnInitialLoad.Count(), 1u);
    EXPECT_EQ(ViewLoading::OnLoad.Count(), 1u);
}

TEST_F(OverlayTest, MemoryRefreshAsksTheAssetStoreToUnloadWhatIsUnused) {
    ViewController& controller = LoadShell();
    // Comparing with the count taken after loading keeps earlier unload requests out of the
    // result.
    int before = World().Assets().UnloadRequests();
    controller.MemoryRefresh();
    EXPECT_EQ(World().Assets().UnloadRequests(), before + 1);
}

TEST_F(OverlayTest, TheImmediatePermissionRequestsAskOnlyForWhatIsNotGranted) {
    const std::vector<std::pair<const char*, void (ViewController::*)()>> cases = {
        {"android.permission.WRITE_EXTERNAL_STORAGE", &ViewController::AskWritePermission},
        {"android.permission.READ_EXTERNAL_STORAGE", &ViewController::AskReadPermission},
        {"android.permission.ACCESS_FINE_LOCATION", &ViewController::AskLocationPermission},
    };
    ViewController& controller = LoadShell();
    for (const auto& [permission, ask] : cases) {
        SCOPED_TRACE(permission);
        // With the answer set to accept, the first call asks and gets the grant. The second call
        // finds it granted, so the count stays at 1 instead of reaching 2.
        GetDevice().SetPermissionAnswer(permission, true);
        (controller.*ask)();
        EXPECT_EQ(GetDevice().PermissionRequests(permission), 1);
        (controller.*ask)();
        EXPECT_EQ(GetDevice().PermissionRequests(permission), 1);
    }
}

class LandingTest : public ShellWorld {};

TEST_F(LandingTest, TheScanButtonSlidesFromWhicheverScreenIsCurrentToTheScanScreen) {
    // Landing is a real ViewLandingPage here, because the button handler is under test. It logs no
    // hooks, so the expected lines come from Scan and Colour alone.
    LoadSceneFromString(fmt::format(
        R"({{"objects": [
        {{"name": "ViewController", "components": [{{"type": "ViewController", "fields": {{
            "viewLandingPage": {{"ref": "landing"}}, "viewScanQRCode": {{"ref": "scan"}},
            "viewColourScan": {{"ref": "colour"}}, "viewloadingOverlay": {{"ref": "loading"}}}}}}]}},
        {}, {}, {}, {}]}})",
        ViewJson("landing", "Landing", "ViewLandingPage"), ViewJson("scan", "Scan", "RecordingView"),
        ViewJson("colour", "Colour", "RecordingView"), ViewJson("loading", "Loading", "ViewLoading")));
    StepFrames(1);
    ViewController& controller = Controller();
    auto& landing = dynamic_cast<ViewLandingPage&>(View("Landing"));
    // Makes Colour the current screen, so the button is pressed on a page that is not current. The
    // second that follows outlasts the slide, and clearing the log drops the hooks of this
    // preparation.
    controller.ToViewColourScan();
    StepSeconds(1);
    ClearLog();

    landing.ScanQRCodeButton();
    EXPECT_EQ(controller.currentView.Get(), &View("Scan"));
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"disappear Colour", "appear Scan"}));
    // No frame has run since the press, so Scan still stands one full width to the right. When the
    // slide is over, Colour rests one width to the left.
    EXPECT_EQ(ContentX(View("Scan")), SlideWidth(View("Scan")));
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(View("Colour")));
    EXPECT_EQ(ContentX(View("Colour")), -SlideWidth(View("Colour")));
}

} // namespace
} // namespace Morvane::Testing
