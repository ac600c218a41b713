#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/RuntimeTypes.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLoading.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Morvane::Testing {
namespace {

using Base::UI::UIView;
using Base::UI::ViewController;
using Engine::SceneObject;

// The app's real main scene, as the player loads it.
class MainSceneTest : public ShellWorld {
protected:
    MainSceneTest() {
        // The app's own list covers what other parts put into the scene; the shell's types follow so that
        // each derived type is registered after its base.
        Morvane::RegisterRuntimeTypes();
        RegisterShellTypes();
    }

    void LoadMainScene() {
        const char* source = std::getenv("MORVANE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "MORVANE_SOURCE_DIR is not set";
        std::ifstream file(std::filesystem::path(source) / "Data/Scenes/MorvaneApp.scene.json");
        ASSERT_TRUE(file) << "cannot read the main scene";
        std::stringstream text;
        text << file.rdbuf();
        WriteDataFile("Scenes/MorvaneApp.scene.json", text.str());
        World().Scenes().LoadScene("MorvaneApp", Engine::LoadSceneMode::Additive);
    }

    static UIView& Screen(const char* name) {
        SceneObject* object = SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<UIView>();
    }
};

TEST_F(MainSceneTest, StartsOnTheOverlayAndNavigatesThroughTheScreens) {
    GetDevice().appVersion = "3.1.0";
    ASSERT_NO_FATAL_FAILURE(LoadMainScene());
    ASSERT_TRUE(ViewController::instance);
    ViewController& controller = *ViewController::instance;
    UIView& landing = Screen("ViewLandingPage");
    UIView& scan = Screen("ViewScanQRCode");
    UIView& colour = Screen("ViewColourScan");
    UIView& overlay = Screen("ViewLoading");
    EXPECT_EQ(controller.viewLandingPage.Get(), &landing);
    EXPECT_EQ(controller.viewScanQRCode.Get(), &scan);
    EXPECT_EQ(controller.viewColourScan.Get(), &colour);
    EXPECT_EQ(controller.viewloadingOverlay.Get(), &overlay);

    StepFrames(2);
    EXPECT_TRUE(Shown(overlay));
    for (UIView* screen : {&landing, &scan, &colour}) {
        EXPECT_TRUE(Hidden(*screen)) << screen->Name();
    }
    EXPECT_EQ(GetDevice().RequestedOrientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(GetDevice().targetFrameRate, 60);
    EXPECT_EQ(GetDevice().PermissionRequests("android.permission.CAMERA"), 1);

    // The cameras and the version label.
    Engine::Camera* main = Engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    Engine::Camera* uiCamera = SceneObject::Find("UICamera")->GetComponent<Engine::Camera>();
    ASSERT_EQ(main->Stack().size(), 1u);
    EXPECT_EQ(main->Stack()[0].Get(), uiCamera);
    for (UIView* screen : {&landing, &scan, &colour, &overlay}) {
        auto* canvas = screen->GetSceneObject().FindChild("UICanvas")->GetComponent<Engine::UI::Canvas>();
        EXPECT_EQ(canvas->worldCamera.Get(), uiCamera) << screen->Name();
    }
    EXPECT_EQ(SceneObject::Find("VersionLabel")->GetComponent<Engine::UI::Text>()->text, "v3.1.0");

    // The first screen, opened as the language drop-down does once localisation is ready.
    controller.ToViewLandingPage();
    controller.HideViewLoadingOverlay();
    StepSeconds(0.2);
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
    EXPECT_TRUE(Hidden(overlay));

    // The landing screen's scan button, once its pop-in has grown it.
    StepSeconds(2);
    ASSERT_TRUE(SceneObject::Find("ScanButton")->GetComponent<Engine::UI::Button>()->Click());
    EXPECT_EQ(controller.currentView.Get(), &scan);
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(landing));
    EXPECT_TRUE(Shown(scan));
    EXPECT_EQ(ContentX(scan), 0);

    // On to the activity screen and back to scanning with its close button.
    controller.ToViewColourScan();
    StepSeconds(2);
    EXPECT_TRUE(Hidden(scan));
    ASSERT_TRUE(SceneObject::Find("CloseButton")->GetComponent<Engine::UI::Button>()->Click());
    StepSeconds(0.5);
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_TRUE(Shown(scan));
    EXPECT_TRUE(Hidden(colour));

    // The scan screen's back button returns to the landing screen.
    StepSeconds(2);
    ASSERT_TRUE(SceneObject::Find("BackButton")->GetComponent<Engine::UI::Button>()->Click());
    StepSeconds(0.5);
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
    EXPECT_TRUE(Hidden(scan));
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

} // namespace
} // namespace Morvane::Testing
