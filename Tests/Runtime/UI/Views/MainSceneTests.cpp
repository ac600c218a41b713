#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/LocalizationService.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/RuntimeTypes.h"
#include "Runtime/UI/LocaleOption.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLoading.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morvane::Testing {
namespace {

using Base::UI::LocaleOption;
using Base::UI::UIView;
using Base::UI::ViewController;
using Engine::SceneObject;
using ::testing::ElementsAre;

constexpr int instantSwitchFrames = 7; // 0.1 s at 1/64 s per frame
constexpr const char* landingContent = "ViewLandingPage/UICanvas/ViewContent/";
constexpr const char* cameraPermission = "android.permission.CAMERA";

// The app's real main scene with its real localisation data and templates, as the player loads them.
class MainSceneTest : public ShellWorld {
protected:
    MainSceneTest() { RegisterShellTypes(); }

    void LoadMainScene() {
        const char* source = std::getenv("MORVANE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "MORVANE_SOURCE_DIR is not set";
        const std::filesystem::path data = std::filesystem::path(source) / "Data";
        std::filesystem::copy(data, DataFolder() / "Data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        World().Scenes().LoadScene("MorvaneApp", Engine::LoadSceneMode::Additive);
    }

    // Runs start-up until the landing screen is current, then lets its scan button pop in.
    void OpenLandingScreen() {
        ASSERT_NO_FATAL_FAILURE(LoadMainScene());
        StepFrames(2 + instantSwitchFrames);
        ASSERT_EQ(ViewController::instance->currentView.Get(), &Screen("ViewLandingPage"));
        StepSeconds(2);
    }

    // An object by its path from a scene root, also while it is inactive.
    SceneObject& At(const std::string& path) {
        std::string rootName = path.substr(0, path.find('/'));
        for (Engine::Scene* scene : World().Scenes().LoadedScenes()) {
            for (const auto& root : scene->Roots()) {
                if (root->Name() != rootName) {
                    continue;
                }
                SceneObject* found = path.size() > rootName.size()
                                         ? root->FindPath(path.substr(rootName.size() + 1))
                                         : root.get();
                if (found) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("no object " + path);
    }
    UIView& Screen(const std::string& name) { return *At(name).GetComponent<UIView>(); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<Engine::UI::Text>()->text; }
    bool Tap(const std::string& path) { return At(path).GetComponent<Engine::UI::Button>()->Click(); }
    Engine::UI::Dropdown& Languages() {
        return *At(std::string(landingContent) + "LanguageDropdown").GetComponent<Engine::UI::Dropdown>();
    }
    SceneObject& FlagList() { return At(std::string(landingContent) + "FlagPicker/FlagList"); }
    std::vector<LocaleOption*> FlagButtons() {
        return FlagList().GetComponentsInChildren<LocaleOption>(true);
    }
    static std::string SelectedLocale() {
        return Engine::LocalizationService::Current().SelectedLocale().code;
    }

    // The labels the landing screen, the QR scan screen and the activity screen show.
    std::vector<std::string> Labels() {
        return {TextAt(std::string(landingContent) + "WelcomeText"),
                TextAt(std::string(landingContent) + "ScanButton/ScanButtonLabel"),
                TextAt(std::string(landingContent) + "LanguageDropdown/LanguageLabel"),
                TextAt("ViewScanQRCode/UICanvas/ViewContent/BackButton/BackButtonLabel"),
                TextAt("ViewColourScan/UICanvas/ViewContent/ButtonsRoot/CloseButton/CloseButtonLabel")};
    }
};

TEST_F(MainSceneTest, StartUpWaitsForLocalisationThenOpensTheLandingScreen) {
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

    // The first frame: only the overlay, localisation not ready yet.
    StepFrames(1);
    EXPECT_TRUE(Shown(overlay));
    for (UIView* screen : {&landing, &scan, &colour}) {
        EXPECT_TRUE(Hidden(*screen)) << screen->Name();
    }
    EXPECT_FALSE(controller.currentView);
    EXPECT_EQ(GetDevice().RequestedOrientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(GetDevice().targetFrameRate, 60);
    EXPECT_EQ(GetDevice().PermissionRequests(cameraPermission), 0) << "asked one frame after start";

    // Localisation is ready on the next frame: the overlay goes at once, the landing screen 0.1 s later.
    StepFrames(1);
    EXPECT_TRUE(Engine::LocalizationService::Current().InitializationOperation().Succeeded());
    EXPECT_EQ(GetDevice().PermissionRequests(cameraPermission), 1);
    EXPECT_TRUE(Hidden(overlay));
    EXPECT_FALSE(controller.currentView);
    EXPECT_FALSE(landing.GetSceneObject().ActiveSelf()) << "the instant switch has begun";
    StepFrames(instantSwitchFrames - 1);
    EXPECT_FALSE(controller.currentView);
    StepFrames(1);
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
    EXPECT_TRUE(Hidden(overlay));

    // The language drop-down lists the languages by name, the project's default selected; the flag picker
    // has one button per language, each with its own flag, in a closed list.
    EXPECT_EQ(SelectedLocale(), "en");
    std::vector<std::string> entries;
    for (const auto& option : Languages().options) {
        entries.push_back(option.text);
    }
    EXPECT_THAT(entries, ElementsAre("English", "Deutsch", "Français"));
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_EQ(TextAt(std::string(landingContent) + "LanguageDropdown/Caption"), "English");
    EXPECT_FALSE(FlagList().ActiveSelf());
    std::vector<LocaleOption*> flags = FlagButtons();
    ASSERT_EQ(flags.size(), 3u);
    std::vector<std::string> flagNames;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(flags[i]->index, static_cast<int>(i));
        const Engine::Sprite* sprite = flags[i]->flagSprite->sprite.Get();
        flagNames.push_back(sprite ? sprite->Name() : "none");
    }
    EXPECT_THAT(flagNames, ElementsAre("en", "de", "fr"));
    EXPECT_THAT(Labels(),
                ElementsAre("Bring your pages to life", "Scan QR code", "Language", "Back", "Close"));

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
    EXPECT_EQ(TextAt(std::string(landingContent) + "VersionLabel"), "v3.1.0");

    // Nothing opens the first screen a second time, and the camera is asked for once.
    StepSeconds(3);
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_EQ(GetDevice().PermissionRequests(cameraPermission), 1);
    EXPECT_THAT(LogLines(Engine::LogLevel::Error), ::testing::IsEmpty());
    EXPECT_THAT(LogLines(Engine::LogLevel::Warning), ::testing::IsEmpty());
}

TEST_F(MainSceneTest, ChosenLanguagesReachTheLabelsOfEachScreenThatOpens) {
    ASSERT_NO_FATAL_FAILURE(OpenLandingScreen());
    ViewController& controller = *ViewController::instance;
    UIView& landing = Screen("ViewLandingPage");
    UIView& scan = Screen("ViewScanQRCode");
    UIView& colour = Screen("ViewColourScan");

    // German from the drop-down: the QR scan screen opens with its label in German.
    ASSERT_TRUE(Languages().Pick(1));
    EXPECT_EQ(SelectedLocale(), "de");
    EXPECT_EQ(TextAt(std::string(landingContent) + "LanguageDropdown/Caption"), "Deutsch");
    ASSERT_TRUE(Tap(std::string(landingContent) + "ScanButton"));
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_EQ(TextAt("ViewScanQRCode/UICanvas/ViewContent/BackButton/BackButtonLabel"), "Zurück");
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(landing));
    EXPECT_TRUE(Shown(scan));
    EXPECT_EQ(ContentX(scan), 0);

    // Back to the landing screen, whose labels now read German.
    StepSeconds(2);
    ASSERT_TRUE(Tap("ViewScanQRCode/UICanvas/ViewContent/BackButton"));
    StepSeconds(0.5);
    EXPECT_EQ(controller.currentView.Get(), &landing);
    EXPECT_TRUE(Shown(landing));
    EXPECT_TRUE(Hidden(scan));
    EXPECT_THAT(Labels(), ElementsAre("Erwecke deine Seiten zum Leben", "QR-Code scannen", "Sprache",
                                      "Zurück", "Close"));

    // French from its flag: the list opens, the tap selects and closes it.
    StepSeconds(2);
    ASSERT_TRUE(Tap(std::string(landingContent) + "FlagPicker/FlagButton"));
    EXPECT_TRUE(FlagList().ActiveInHierarchy());
    std::vector<LocaleOption*> flags = FlagButtons();
    ASSERT_EQ(flags.size(), 3u);
    ASSERT_TRUE(flags[2]->GetComponent<Engine::UI::Button>()->Click());
    EXPECT_EQ(SelectedLocale(), "fr");
    EXPECT_FALSE(FlagList().ActiveSelf());

    // On to scanning, which reads French; then to the activity screen and back with its close button.
    ASSERT_TRUE(Tap(std::string(landingContent) + "ScanButton"));
    EXPECT_EQ(TextAt("ViewScanQRCode/UICanvas/ViewContent/BackButton/BackButtonLabel"), "Retour");
    StepSeconds(0.5);
    controller.ToViewColourScan();
    StepSeconds(2);
    EXPECT_TRUE(Hidden(scan));
    // A language changed while the activity screen is up reaches the QR scan screen when it reopens.
    Engine::Locale german = Engine::LocalizationService::Current().AvailableLocales()[1];
    Engine::LocalizationService::Current().SetSelectedLocale(german);
    ASSERT_TRUE(Tap("ViewColourScan/UICanvas/ViewContent/ButtonsRoot/CloseButton"));
    StepSeconds(0.5);
    EXPECT_EQ(controller.currentView.Get(), &scan);
    EXPECT_TRUE(Shown(scan));
    EXPECT_TRUE(Hidden(colour));
    EXPECT_EQ(TextAt("ViewScanQRCode/UICanvas/ViewContent/BackButton/BackButtonLabel"), "Zurück");
    EXPECT_THAT(LogLines(Engine::LogLevel::Error), ::testing::IsEmpty());
    EXPECT_THAT(LogLines(Engine::LogLevel::Warning), ::testing::IsEmpty());
}

} // namespace
} // namespace Morvane::Testing
