// One campaign scan from the camera frame to the activity screen, on the real components and the
// reference campaign server, and the ways it can fail.

#include "Tests/Runtime/Road/RoadWorld.h"
#include "Tests/Runtime/Road/SilentServer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Device/Device.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Runtime/Services/RemoteTextureLoader.h"

#include <ostream>
#include <string>
#include <vector>

namespace Morvane::Testing {
namespace {

using Base::UI::UIView;
using Engine::NetworkReachabilityState;
using Engine::SceneObject;

const std::string dinoCode = std::string(RoadWorld::webAddress) + "DINO-01";

class CampaignRoadTest : public RoadWorld {
protected:
    UIView& Activity() const { return View("ViewColourScan"); }
    bool OnActivityWithContent() const {
        return Loader().SpawnedScene() && Controller().currentView.Get() == &Activity();
    }
    Engine::UI::Image& Logo() const {
        return *Activity()
                    .GetSceneObject()
                    .FindPath("UICanvas/ViewContent/CampaignLogo")
                    ->GetComponent<Engine::UI::Image>();
    }
    Engine::Ref<Engine::Sprite> DefaultLogo() const {
        return Logo().GetSceneObject().GetComponent<Base::RemoteTextureLoader>()->defaultTexture;
    }
    int LogoWidth() const {
        return Logo().sprite && Logo().sprite->GetTexture() ? Logo().sprite->GetTexture()->Width() : 0;
    }
    bool MessageShown(const char* name) const { return ScanObject(name).ActiveSelf(); }
};

TEST_F(CampaignRoadTest, NewCodeReachesTheActivityAndTheSameCodeReplaysItOffline) {
    LoadApp();
    OpenScanScreen();
    ASSERT_TRUE(Shown(Scan()));
    ASSERT_TRUE(Reader().IsReady());

    // The printed code comes into view: the reader disarms itself, starts the check and shows the overlay.
    ShowCode(dinoCode);
    StepFrames(1);
    EXPECT_LOG(*this, dinoCode + " QR_CODE");
    EXPECT_FALSE(Reader().IsReady());
    EXPECT_TRUE(Shown(Overlay()));

    // The server accepts it; the catalog and the content come in, and the app slides on.
    ASSERT_TRUE(Await([&] { return OnActivityWithContent(); }));
    const auto checks = Server().CodeChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].code, "DINO-01");
    EXPECT_EQ(checks[0].accessCode, accessCode);
    EXPECT_EQ(checks[0].status, 200);
    EXPECT_EQ(Stored("LastCode"), "DINO-01");
    EXPECT_EQ(Stored("LastCampaign"), "Dino");
    EXPECT_EQ(Stored("LastURL"), CatalogAddress());
    EXPECT_LOG(*this, "Try unload Textures");
    EXPECT_LOG(*this, "No Scene to unload");

    SceneObject& content = *Loader().SpawnedScene();
    EXPECT_EQ(content.Name(), "DinoContent");
    EXPECT_EQ(content.GetTransform().Position(), (Engine::Vector3{0, 0, 0}));
    const auto* skin = content.FindChild("Skin")->GetComponent<Engine::UI::RawImage>();
    ASSERT_TRUE(skin->texture);
    EXPECT_EQ(skin->texture->Width(), skinWidth);
    EXPECT_TRUE(Hidden(Overlay()));
    EXPECT_FALSE(Reader().IsReady());
    ASSERT_TRUE(Await([&] { return LogoWidth() == logoWidth; }));
    StepSeconds(0.4);
    EXPECT_TRUE(Hidden(Scan()));
    EXPECT_TRUE(Shown(Activity()));
    EXPECT_FALSE(Reader().IsReady()) << "the camera still sees the code, and the activity runs";

    // Back to scanning with the server gone and the phone offline; the camera still sees the code.
    const Engine::Ref<SceneObject> firstContent = Loader().SpawnedScene();
    Server().Stop();
    GetDevice().reachability = NetworkReachabilityState::NotReachable;
    Scan().ShowInstructions();
    Controller().ToViewScanQRCode();
    EXPECT_EQ(Logo().sprite.Get(), DefaultLogo().Get());
    EXPECT_EQ(Loader().LoadedTextureCount(), 0u);
    EXPECT_TRUE(Reader().IsReady());
    EXPECT_FALSE(MessageShown("InValidScanMessage"));
    EXPECT_FALSE(MessageShown("NoInternetMessage"));
    EXPECT_TRUE(MessageShown("ScanInstructions")) << "instructions keep their state in the first frame";
    EXPECT_TRUE(firstContent) << "content goes at the end of the frame";

    StepFrames(1);
    EXPECT_FALSE(firstContent);
    EXPECT_TRUE(ScanObject("ARWarning").ActiveSelf());
    EXPECT_FALSE(ScanObject("ScanInstructions").ActiveSelf());
    EXPECT_FALSE(ScanObject("QRCodeInstructions").ActiveSelf());
    EXPECT_FALSE(Reader().IsReady());
    EXPECT_TRUE(Shown(Overlay()));

    // The same code replays the campaign from the stored catalog address, without a check.
    ASSERT_TRUE(Await([&] { return OnActivityWithContent(); }));
    EXPECT_EQ(Server().CodeChecks().size(), 1u);
    EXPECT_EQ(Loader().SpawnedScene()->Name(), "DinoContent");
    EXPECT_TRUE(Hidden(Overlay()));
    EXPECT_FALSE(MessageShown("InValidScanMessage"));
    EXPECT_FALSE(MessageShown("NoInternetMessage"));
    EXPECT_TRUE(Await([&] { return LogoWidth() == logoWidth; }));
    // Every hook and routine on the way ran through: the engine logs what one of them throws.
    EXPECT_EQ(LogLines(Engine::LogLevel::Error), std::vector<std::string>{});
}

// An unknown code is refused: the invalid-scan message for 5 s, then the camera is read again, but
// only while the scan screen is still up.
class UnknownCodeTest : public CampaignRoadTest, public testing::WithParamInterface<bool> {};

TEST_P(UnknownCodeTest, ShowsTheInvalidScanMessageForFiveSeconds) {
    const bool leaveTheScreen = GetParam();
    LoadApp();
    OpenScanScreen();
    ShowCode(std::string(webAddress) + "NOPE-99");
    ASSERT_TRUE(Await([&] { return MessageShown("InValidScanMessage"); }));
    ASSERT_EQ(Server().CodeChecks().size(), 1u);
    EXPECT_EQ(Server().CodeChecks()[0].status, 404);
    EXPECT_TRUE(Hidden(Overlay()));
    EXPECT_FALSE(MessageShown("NoInternetMessage"));
    EXPECT_FALSE(Reader().IsReady());
    EXPECT_EQ(Stored("LastCode"), "<absent>");
    EXPECT_FALSE(Loader().SpawnedScene());

    if (leaveTheScreen) {
        Controller().LoadPreviousView(&View("ViewLandingPage"));
    }
    StepSeconds(5 - frameTime);
    EXPECT_EQ(MessageShown("InValidScanMessage"), !leaveTheScreen);
    EXPECT_FALSE(Reader().IsReady());
    StepFrames(1);
    EXPECT_FALSE(MessageShown("InValidScanMessage"));
    EXPECT_EQ(Reader().IsReady(), !leaveTheScreen);

    if (leaveTheScreen) {
        StepSeconds(1);
        EXPECT_EQ(Server().CodeChecks().size(), 1u) << "a hidden scan screen must not read the camera";
        EXPECT_TRUE(Hidden(Scan()));
    } else {
        // The code is still in view: read again and refused again.
        EXPECT_TRUE(
            Await([&] { return Server().CodeChecks().size() == 2u && MessageShown("InValidScanMessage"); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Road, UnknownCodeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ScreenLeftMeanwhile" : "ScreenStaysUp";
                         });

// A check that cannot reach the server: which message depends on what the phone reports.
struct UnreachableCase {
    const char* name;
    NetworkReachabilityState reachability;
    const char* shown;
    const char* notShown;
};

void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreachableServerTest : public CampaignRoadTest, public testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableServerTest, ShowsTheMessageForWhatThePhoneReports) {
    const UnreachableCase& c = GetParam();
    LoadApp();
    OpenScanScreen();
    Server().Stop();
    GetDevice().reachability = c.reachability;
    ShowCode(dinoCode);
    ASSERT_TRUE(Await([&] { return MessageShown(c.shown); }));
    EXPECT_FALSE(MessageShown(c.notShown));
    EXPECT_TRUE(Hidden(Overlay()));
    EXPECT_EQ(Stored("LastCode"), "<absent>");
    StepSeconds(5);
    EXPECT_FALSE(MessageShown(c.shown));
    EXPECT_TRUE(Reader().IsReady());
}

INSTANTIATE_TEST_SUITE_P(
    Road, UnreachableServerTest,
    testing::Values(UnreachableCase{"NoNetwork", NetworkReachabilityState::NotReachable, "NoInternetMessage",
                                    "InValidScanMessage"},
                    UnreachableCase{"CarrierData", NetworkReachabilityState::ViaCarrierDataNetwork,
                                    "InValidScanMessage", "NoInternetMessage"},
                    UnreachableCase{"LocalNetwork", NetworkReachabilityState::ViaLocalAreaNetwork,
                                    "InValidScanMessage", "NoInternetMessage"}),
    [](const testing::TestParamInfo<UnreachableCase>& info) { return info.param.name; });

TEST_F(CampaignRoadTest, ServerThatNeverAnswersEndsInTheFailurePath) {
    SilentServer silent;
    WriteClientConfig(silent.Root());
    LoadApp();
    OpenScanScreen();
    ShowCode(dinoCode);
    StepFrames(1);
    EXPECT_TRUE(Shown(Overlay()));
    ASSERT_TRUE(Await([&] { return silent.TakeConnections() == 1; }));

    // The client's time-out ends the wait; until then the overlay stays up.
    ASSERT_TRUE(Await([&] { return MessageShown("InValidScanMessage"); }, 60000));
    EXPECT_TRUE(Hidden(Overlay()));
    EXPECT_EQ(Stored("LastCode"), "<absent>");
    EXPECT_FALSE(Loader().SpawnedScene());
    EXPECT_EQ(Controller().currentView.Get(), &Scan());
}

} // namespace
} // namespace Morvane::Testing
