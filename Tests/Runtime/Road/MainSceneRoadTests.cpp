// The app's real main scene and demo campaigns, driven by the demo scenarios against the reference
// campaign server on loopback: what a person with the phone would see at each point of the road.

#include "App/Scenario.h"
#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/ARFace.h"
#include "Engine/AR/ARFaceManager.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Settings/PlayerSettings.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Runtime/Data/APIDataManager.h"
#include "Runtime/Games/CharacterController/ARCharacterController.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/General/QRCodeReader.h"
#include "Runtime/RuntimeTypes.h"
#include "Runtime/Services/LoadAssetBundle.h"
#include "Runtime/UI/Views/ViewColourScan.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Tests/Fixtures/TestWorld.h"
#include "Tools/campaign-server/CampaignServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Morvane::App::Scenario;
using Morvane::Base::LoadAssetBundle;
using Morvane::Base::Games::GameController;
using Morvane::Base::UI::ViewColourScan;
using Morvane::Base::UI::ViewController;

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MORVANE_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

std::string ReadAccessCode(const std::filesystem::path& config) {
    std::ifstream in(config);
    return nlohmann::json::parse(in).at("accessCode").get<std::string>();
}

SceneObject& At(const std::string& path) {
    SceneObject* object = Scenario::FindByPath(path);
    if (!object) {
        throw std::runtime_error("the main scene has nothing at " + path);
    }
    return *object;
}

bool Shown(const std::string& viewName) {
    const ViewController* controller = ViewController::instance.Get();
    return controller && controller->currentView &&
           controller->currentView->GetSceneObject().Name() == viewName;
}

bool OverlayUp() {
    return At("ViewLoading/UICanvas").GetComponent<Engine::UI::Canvas>()->Enabled();
}

SceneObject* Content() {
    return LoadAssetBundle::instance ? LoadAssetBundle::instance->SpawnedScene().Get() : nullptr;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The phone starts on the bootstrap scene of a copy of the app's data folder, with the reference
// server serving the demo campaigns and the app's configuration pointing at it.
class MainSceneRoad : public Morvane::Testing::TestWorld {
public:
    MainSceneRoad() : source(SourceDir()) {
        Morvane::RegisterRuntimeTypes();
        std::filesystem::copy(source / "Data", DataFolder() / "Data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        const std::string accessCode = ReadAccessCode(source / "Data/Config/server.json");
        server = std::make_unique<Tools::CampaignServer>(Tools::CampaignServer::Options{
            source / "Demo/Server/campaigns.json", source / "Demo/Server/content", accessCode, {}});
        const std::string root = "http://127.0.0.1:" + std::to_string(server->Start());
        const std::filesystem::path config = DataFolder() / "server.json";
        std::ofstream(config) << nlohmann::json{
            {"accessCode", accessCode}, {"liveServerRoot", root}, {"testServerRoot", root}};
        Morvane::Base::APIDataManager::SetConfigPath(config);
        World().Scenes().LoadScene("Bootstrap");
    }

    ~MainSceneRoad() override {
        Morvane::Base::APIDataManager::SetConfigPath({});
        // A fresh run closes the HTTP client's kept-alive connections, which the server would wait out.
        Restart();
        server->Stop();
    }

    void Start(const std::string& scenarioName) {
        scenario = Scenario::FromFile(source / "Demo/Scenarios" / (scenarioName + ".json"));
    }

    // Runs the scenario's steps and frames up to `seconds`; each frame leaves the loopback server a
    // moment to answer.
    void PlayUntil(double seconds) {
        while (World().TimeSinceStart() < seconds - 1e-9) {
            scenario->RunDue(World());
            Frame();
        }
    }

    void PlayToEnd() { PlayUntil(*scenario->End()); }

    // Holds the scenario (no step runs) for at most a few hundred frames until `done` holds, so that a
    // slow answer shows as a late one rather than a wrong one.
    bool Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Frame();
        }
        return done();
    }

    std::vector<Tools::CodeCheckRequest> CodeChecks() const { return server->CodeChecks(); }

    std::filesystem::path source;
    std::unique_ptr<Tools::CampaignServer> server;

private:
    void Frame() {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::optional<Scenario> scenario;
};

TEST_F(MainSceneRoad, ACampaignIsCheckedLoadedReplayedFromTheLastCodeAndABadCodeIsRefused) {
    Start("campaign");

    // The Dino code read from the camera: checked once, its catalog and content loaded, activity screen up.
    PlayUntil(7.9);
    ASSERT_TRUE(Settle([] { return Content() && Shown("ViewColourScan"); }));
    EXPECT_EQ(Content()->Name(), "DinoCampaign");
    EXPECT_FALSE(OverlayUp());
    ASSERT_EQ(CodeChecks().size(), 1u);
    EXPECT_EQ(CodeChecks()[0].code, "DINO-2026");
    EXPECT_EQ(CodeChecks()[0].status, 200);
    EXPECT_EQ(Engine::PlayerSettings::GetString("LastCode"), "DINO-2026");
    EXPECT_EQ(Engine::PlayerSettings::GetString("LastCampaign"), "Dino");
    EXPECT_TRUE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI").ActiveSelf());
    EXPECT_TRUE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI/ActionButton").ActiveSelf());
    EXPECT_FALSE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI/CharacterControls").ActiveSelf());
    // The tracking picture made it into the runtime library, and the campaign logo replaced the default.
    EXPECT_TRUE(Settle([this] { return HasLog("myRuntimeReferenceImageLibrary: 1"); }));
    EXPECT_EQ(LoadAssetBundle::instance->LoadedTextureCount(), 1u);
    const Engine::UI::Image& logo =
        *At("ViewColourScan/UICanvas/ViewContent/CampaignLogo").GetComponent<Engine::UI::Image>();
    ASSERT_TRUE(logo.sprite);
    // The campaign's logo is 32 x 16 pixels, the app's default picture 48 x 24.
    EXPECT_EQ(logo.sprite->GetTexture()->Width(), 32);

    // Back to scanning: the campaign is cleared away and the reader armed.
    PlayUntil(8.5);
    EXPECT_TRUE(Shown("ViewScanQRCode"));
    EXPECT_EQ(Content(), nullptr);
    EXPECT_EQ(LoadAssetBundle::instance->LoadedTextureCount(), 0u);
    EXPECT_TRUE(QRCodeReader::Instance()->IsReady());

    // The same code again: the campaign comes back without a second check.
    PlayUntil(12.9);
    ASSERT_TRUE(Settle([] { return Content() && Shown("ViewColourScan"); }));
    EXPECT_EQ(Content()->Name(), "DinoCampaign");
    EXPECT_EQ(CodeChecks().size(), 1u);
    EXPECT_EQ(CountLog("Try unload Textures"), 1);

    // A code the server does not know: the invalid-scan message, the reader disarmed meanwhile.
    const std::string invalid = "ViewScanQRCode/UICanvas/ViewContent/InvalidScanMessage";
    const std::string noInternet = "ViewScanQRCode/UICanvas/ViewContent/NoInternetMessage";
    PlayUntil(14.5);
    ASSERT_TRUE(Settle([&] { return At(invalid).ActiveSelf(); }));
    EXPECT_FALSE(At(noInternet).ActiveSelf());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(QRCodeReader::Instance()->IsReady());
    ASSERT_EQ(CodeChecks().size(), 2u);
    EXPECT_EQ(CodeChecks()[1].code, "NOT-A-CAMPAIGN");
    EXPECT_EQ(CodeChecks()[1].status, 404);
    EXPECT_EQ(Engine::PlayerSettings::GetString("LastCode"), "DINO-2026");

    // Five seconds on the message is gone and the reader armed again, still on the scan screen.
    PlayToEnd();
    EXPECT_FALSE(At(invalid).ActiveSelf());
    EXPECT_TRUE(QRCodeReader::Instance()->IsReady());
    EXPECT_TRUE(Shown("ViewScanQRCode"));
    // The refused code is the road's only error line.
    const std::vector<std::string> errors = LogLines(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors[0].find("404"), std::string::npos) << errors[0];
}

TEST_F(MainSceneRoad, WithoutNetworkANewCodeShowsTheNoInternetMessage) {
    server->Stop();
    Start("offline");
    const std::string invalid = "ViewScanQRCode/UICanvas/ViewContent/InvalidScanMessage";
    const std::string noInternet = "ViewScanQRCode/UICanvas/ViewContent/NoInternetMessage";
    PlayUntil(4.5);
    ASSERT_TRUE(Settle([&] { return At(noInternet).ActiveSelf(); }));
    EXPECT_FALSE(At(invalid).ActiveSelf());
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(Content(), nullptr);
    EXPECT_EQ(Engine::PlayerSettings::GetString("LastCode", "<none>"), "<none>");

    PlayToEnd();
    EXPECT_FALSE(At(noInternet).ActiveSelf());
    EXPECT_TRUE(QRCodeReader::Instance()->IsReady());
    // The unreachable server is the only error line.
    EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u) << Joined(LogLines(Engine::LogLevel::Error));
}

TEST_F(MainSceneRoad, AFaceTrackingCampaignTurnsToTheFrontCameraAndPutsItsMaskOnTheFace) {
    Start("faces");
    PlayUntil(7.9);
    ASSERT_TRUE(Settle([] { return Content() && Shown("ViewColourScan") && GameController::instance; }));
    EXPECT_EQ(Content()->Name(), "MasksCampaign");
    EXPECT_EQ(GameController::instance->gameType, GameType::faceTracking);
    EXPECT_TRUE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI").ActiveSelf());
    EXPECT_FALSE(At("ViewColourScan/UICanvas/ViewContent/TutorialUI").ActiveSelf());
    EXPECT_EQ(GetDevice().RequestedOrientation(), Engine::ScreenOrientation::Portrait);
    const Engine::ARCameraManager& camera =
        *At("XR Origin/Camera Offset/AR Camera").GetComponent<Engine::ARCameraManager>();
    EXPECT_EQ(camera.RequestedFacingDirection(), Engine::CameraFacingDirection::User);
    ASSERT_TRUE(ViewColourScan::instance->faceManager);
    const Engine::ARFaceManager& faces = *ViewColourScan::instance->faceManager;
    EXPECT_TRUE(faces.FacePrefab());

    // The face comes into view wearing the mask, which follows it and leaves with it.
    PlayUntil(8.5);
    ASSERT_EQ(faces.Trackables().size(), 1u);
    SceneObject& mask = faces.Trackables()[0]->GetSceneObject();
    EXPECT_EQ(mask.Name(), "TigerMask");
    ASSERT_NE(mask.FindChild("Whiskers"), nullptr);
    ExpectNear(mask.GetTransform().Position(), {0, 0, 0.35f});
    PlayUntil(9.5);
    ExpectNear(mask.GetTransform().Position(), {0.03f, 0.01f, 0.33f});
    PlayUntil(11.5);
    EXPECT_TRUE(faces.Trackables().empty());

    // Back to scanning: the campaign goes and the camera faces the world again, in landscape.
    PlayToEnd();
    EXPECT_EQ(Content(), nullptr);
    EXPECT_EQ(camera.RequestedFacingDirection(), Engine::CameraFacingDirection::World);
    EXPECT_EQ(GetDevice().RequestedOrientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty()) << Joined(LogLines(Engine::LogLevel::Error));
}

TEST_F(MainSceneRoad, TheZooCampaignSpawnsAnAnimalPerPictureAndItsKeeperWalksByButtonsAndStick) {
    Start("spawner");
    PlayUntil(6.9);
    ASSERT_TRUE(
        Settle([] { return Content() && Shown("ViewColourScan") && ARCharacterController::instance; }));
    EXPECT_EQ(Content()->Name(), "ZooCampaign");
    EXPECT_TRUE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI/CharacterControls").ActiveSelf());
    EXPECT_FALSE(At("ViewColourScan/UICanvas/ViewContent/ColouringUI/ActionButton").ActiveSelf());

    // Found, moved, seen vaguely, lost.
    PlayUntil(7.2);
    ASSERT_NE(SceneObject::Find("Lion"), nullptr);
    ASSERT_NE(SceneObject::Find("Elephant"), nullptr);
    EXPECT_EQ(SceneObject::Find("Lion")->Parent(), nullptr);
    ExpectNear(SceneObject::Find("Lion")->GetTransform().Position(), {-0.1f, 0, 0.5f});
    ExpectNear(SceneObject::Find("Elephant")->GetTransform().Position(), {0.1f, 0, 0.5f});
    PlayUntil(7.7);
    ExpectNear(SceneObject::Find("Lion")->GetTransform().Position(), {-0.05f, 0, 0.45f});
    PlayUntil(8.7);
    ExpectNear(SceneObject::Find("Lion")->GetTransform().Position(), {-0.05f, 0, 0.45f});
    EXPECT_NE(SceneObject::Find("Penguin"), nullptr);
    PlayUntil(9.2);
    EXPECT_EQ(SceneObject::Find("Lion"), nullptr);
    EXPECT_NE(SceneObject::Find("Elephant"), nullptr);

    // The buttons walk the keeper forward and turn him; stop holds him where he is.
    const Engine::Transform& keeper = ARCharacterController::instance->GetTransform();
    const Vector3 start = keeper.LocalPosition();
    PlayUntil(10.9);
    EXPECT_GT(keeper.LocalPosition().z, start.z + 0.05f);
    PlayUntil(12.2);
    // A second of turning left at 90 degrees per second leaves him facing along minus x.
    EXPECT_LT((keeper.LocalRotation() * Vector3::Forward()).x, -0.7f);
    const Vector3 stopped = keeper.LocalPosition();
    PlayUntil(12.9);
    ExpectNear(keeper.LocalPosition(), stopped);
    EXPECT_TRUE(HasLog("Action Started"));

    // The stick walks him while it is held; letting go stops the walk.
    PlayUntil(14.4);
    EXPECT_TRUE(ARCharacterController::instance->canMove);
    EXPECT_GT((keeper.LocalPosition() - stopped).Magnitude(), 0.05f);
    PlayUntil(14.7);
    EXPECT_FALSE(ARCharacterController::instance->canMove);
    EXPECT_FALSE(ARCharacterController::instance->isMoving);

    // The pictures leave the view, then back to scanning: nothing of the zoo is left.
    PlayToEnd();
    EXPECT_EQ(Content(), nullptr);
    for (const char* animal : {"Lion", "Elephant", "Penguin"}) {
        EXPECT_EQ(SceneObject::Find(animal), nullptr) << animal;
    }
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty()) << Joined(LogLines(Engine::LogLevel::Error));
}

} // namespace
