/*
 * Follows the controller from creation through its first frames: the singleton and display
 * settings at load, the screens hidden and the overlay shown on the first frame, the camera
 * request on the second. LoadShell runs no frame, which lets the tests check these stages one by
 * one. The later tests cover empty screen fields, duplicate controllers and the replacement of a
 * destroyed one.
 */
#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/Time.h"
#include "Runtime/UI/Views/ViewController.h"

#include <fmt/format.h>

namespace Morvane::Testing {
namespace {

using Base::UI::ViewController;
using Engine::LogLevel;
using Engine::ScreenOrientation;

constexpr const char* camera = "android.permission.CAMERA";

class StartupTest : public ShellWorld {};

// A controller with no fields set is enough for tests that look only at the singleton and the
// device settings.
std::string ControllerOnly(const std::string& name) {
    return fmt::format(R"({{"objects": [{{"name": "{}", "components": [{{"type": "ViewController"}}]}}]}})",
                       name);
}

TEST_F(StartupTest, ShowsOnlyTheOverlayFromTheFirstFrameAndAsksForTheCameraOnTheSecond) {
    // Start-up asks for landscape, so a different orientation is requested beforehand to show when
    // the change happens.
    GetDevice().RequestOrientation(ScreenOrientation::Portrait);
    ViewController& controller = LoadShell();

    // At creation: the singleton and the display settings; the screens are not touched before start.
    EXPECT_EQ(ViewController::instance.Get(), &controller);
    EXPECT_EQ(GetDevice().vSyncCount, 0);
    EXPECT_EQ(GetDevice().targetFrameRate, 60);
    EXPECT_EQ(GetDevice().sleepTimeout, Engine::Device::neverSleep);
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(GetDevice().RequestedOrientation(), ScreenOrientation::Portrait);

    StepFrames(1);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"disappear Landing", "disappear Scan", "disappear Colour"}));
    EXPECT_TRUE(Shown(View("Loading")));
    // Start-up hides a screen through its alpha and canvas and leaves the object active, so its
    // components can still run.
    for (const char* screen : {"Landing", "Scan", "Colour"}) {
        EXPECT_TRUE(Hidden(View(screen))) << screen;
        EXPECT_TRUE(View(screen).GetSceneObject().ActiveSelf()) << screen;
    }
    EXPECT_EQ(GetDevice().RequestedOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(controller.currentView);
    // The camera request comes one frame after the screens are hidden; both sides of that frame
    // are checked.
    EXPECT_EQ(GetDevice().PermissionRequests(camera), 0);

    StepFrames(1);
    EXPECT_EQ(GetDevice().PermissionRequests(camera), 1);

    // Without the language drop-down nothing opens a screen: the overlay stays up.
    StepSeconds(3);
    EXPECT_EQ(GetDevice().PermissionRequests(camera), 1);
    EXPECT_EQ(Hooks().size(), 3u);
    EXPECT_TRUE(Shown(View("Loading")));
    EXPECT_FALSE(controller.currentView);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// The first two flags set up the device, with `answer` as the user's reply if asked. The last two
// fields are the expected request count and final grant.
struct PermissionCase {
    const char* name;
    bool grantedBefore;
    bool answer;
    int requests;
    bool grantedAfter;
};

class CameraPermissionAtStartup : public ShellWorld, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(CameraPermissionAtStartup, IsRequestedOnlyWhenNotGrantedAndStartUpGoesOnEitherWay) {
    const PermissionCase& c = GetParam();
    GetDevice().GrantPermission(camera, c.grantedBefore);
    GetDevice().SetPermissionAnswer(camera, c.answer);
    LoadShell();
    // Two seconds go far beyond the second frame, so a repeated request would show up in the
    // count.
    StepSeconds(2);
    EXPECT_EQ(GetDevice().PermissionRequests(camera), c.requests);
    EXPECT_EQ(GetDevice().HasPermission(camera), c.grantedAfter);
    EXPECT_TRUE(Shown(View("Loading")));
    EXPECT_TRUE(Hidden(View("Landing")));
}

// In AlreadyGranted the prepared answer is a refusal, yet the permission stays granted with 0
// requests, because nobody was asked. GoogleTest needs the generated case names to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, CameraPermissionAtStartup,
                         ::testing::Values(PermissionCase{"NotGrantedUserAccepts", false, true, 1, true},
                                           PermissionCase{"NotGrantedUserRefuses", false, false, 1, false},
                                           PermissionCase{"AlreadyGranted", true, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ScreensLeftEmptyAreSkippedButTheOverlayIsShown) {
    // The three screens are still in the scene but not linked to the controller, so they log no
    // hooks.
    LoadShell(R"({"viewloadingOverlay": {"ref": "loading"}})");
    StepFrames(2);
    EXPECT_TRUE(Hooks().empty());
    EXPECT_TRUE(Shown(View("Loading")));
    EXPECT_EQ(GetDevice().PermissionRequests(camera), 1);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(StartupTest, ASecondControllerInTheSameSceneRemovesItselfWithoutRunningStartUp) {
    // Both controllers get the same links. If the second also ran start-up, the three disappear
    // lines would come twice and the camera would be requested again.
    std::string fields = R"({"viewLandingPage": {"ref": "landing"}, "viewScanQRCode": {"ref": "scan"},
        "viewColourScan": {"ref": "colour"}, "viewloadingOverlay": {"ref": "loading"}})";
    LoadSceneFromString(fmt::format(
        R"({{"objects": [
        {{"name": "First", "components": [{{"type": "ViewController", "fields": {0}}}]}},
        {{"name": "Second", "components": [{{"type": "ViewController", "fields": {0}}}]}},
        {1}, {2}, {3}, {4}]}})",
        fields, ViewJson("landing", "Landing", "RecordingView"), ViewJson("scan", "Scan", "RecordingView"),
        ViewJson("colour", "Colour", "RecordingView"), ViewJson("loading", "Loading", "ViewLoading")));
    ClearLog();
    // The reference turns false once its object is destroyed, so it can be tested after the frames
    // below, where a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> second = Engine::SceneObject::Find("Second");
    ASSERT_TRUE(second);
    EXPECT_EQ(&ViewController::instance->GetSceneObject(), Engine::SceneObject::Find("First"));

    StepFrames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(&ViewController::instance->GetSceneObject(), Engine::SceneObject::Find("First"));
    EXPECT_EQ(GetDevice().PermissionRequests(camera), 1);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"disappear Landing", "disappear Scan", "disappear Colour"}));
}

TEST_F(StartupTest, ALaterDuplicateStillAppliesTheDisplaySettings) {
    LoadSceneFromString(ControllerOnly("First"), "A");
    StepFrames(1);
    // Values unlike the controller's own are set here, so the checks below can tell that the
    // second controller wrote them again.
    GetDevice().vSyncCount = 1;
    GetDevice().targetFrameRate = 30;
    GetDevice().sleepTimeout = Engine::Device::systemSetting;

    // The settings change during loading, before a frame runs. The duplicate's object is checked
    // for removal only after the next frame, and the singleton still belongs to First.
    LoadSceneFromString(ControllerOnly("Second"), "B");
    EXPECT_EQ(GetDevice().vSyncCount, 0);
    EXPECT_EQ(GetDevice().targetFrameRate, 60);
    EXPECT_EQ(GetDevice().sleepTimeout, Engine::Device::neverSleep);
    StepFrames(1);
    EXPECT_EQ(Engine::SceneObject::Find("Second"), nullptr);
    EXPECT_EQ(&ViewController::instance->GetSceneObject(), Engine::SceneObject::Find("First"));
}

TEST_F(StartupTest, ADestroyedControllerDoesNotBlockItsSuccessor) {
    LoadSceneFromString(ControllerOnly("First"), "A");
    Engine::Destroy(Engine::SceneObject::Find("First"));
    StepFrames(1);
    // The singleton has to read as empty once its object is gone; otherwise the successor would
    // take itself for a duplicate.
    EXPECT_FALSE(ViewController::instance);

    LoadSceneFromString(ControllerOnly("Second"), "B");
    ASSERT_TRUE(ViewController::instance);
    EXPECT_EQ(&ViewController::instance->GetSceneObject(), Engine::SceneObject::Find("Second"));
    // A duplicate is gone after one frame, so Second surviving this frame shows that it was
    // accepted.
    StepFrames(1);
    EXPECT_NE(Engine::SceneObject::Find("Second"), nullptr);
}

} // namespace
} // namespace Morvane::Testing
