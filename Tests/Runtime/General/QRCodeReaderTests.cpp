/*
 * Tests the reader that takes camera frames, decodes a QR code, strips the web address and either
 * replays the campaign accepted last or sends the code to the server check. The tests load a scene
 * with LoadReader, feed pictures through ShowFrame and read the outcome from recorded checks,
 * replays and scan-screen messages. A reader is armed after loading, and a hit disarms it until
 * SetReady(true). ShowFrame also verifies after each frame that the camera image and the temporary
 * texture have been given back.
 */
#include "Tests/Runtime/General/QRReaderWorld.h"

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Texture2D.h"

namespace QRReaderTests {
namespace {

// Copies the reader's frame texture in the frame it was made, after the camera's frame event.
class TextureProbe : public Engine::Component {
public:
    void OnUpdate() override {
        // The texture exists only within a frame that was read, so size and pixels are copied out
        // here. On later frames without a texture the last copy stays for the test to inspect.
        if (Engine::Texture2D* texture = QRCodeReader::Instance()->cameraImageTexture.Get()) {
            width = texture->Width();
            height = texture->Height();
            pixels = texture->Pixels();
        }
    }
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;
};

class QRCodeReaderTest : public QRReaderWorld {
protected:
    static json ReaderObjects(const std::string& prefix = webAddress) {
        return {Object("AR Camera", {{{"type", "ARCameraManager"}}}),
                Object("Reader",
                       {{{"type", "QRCodeReader"},
                         {"fields", {{"cameraManager", RefTo("AR Camera")}, {"webAddress", prefix}}}}})};
    }
    // Without the campaign client the scene has nothing to handle a hit, which one test uses to
    // force a failure after decoding.
    void LoadReader(const std::string& prefix = webAddress, bool withCampaignClient = true) {
        LoadMainScene(ReaderObjects(prefix), withCampaignClient);
        reader = QRCodeReader::Instance().Get();
        ASSERT_NE(reader, nullptr);
        // Counted after the scene has loaded, so that its own assets are part of the baseline and
        // one leftover frame texture shows up as a difference.
        assetsBefore = World().Assets().Count();
    }
    Engine::ARCameraFeed& Camera() { return World().GetService<Engine::ARCameraFeed>(); }

    // Shows `frame` to the camera for one frame; afterwards no camera image may be held and the
    // frame's texture must be gone.
    void ShowFrame(Engine::Image frame) {
        // The frame is taken away after one step, so the reader sees it once. A longer stay would
        // let an armed reader read it again.
        Camera().SetFrame(std::move(frame));
        StepFrames(1);
        Camera().ClearFrame();
        EXPECT_EQ(Camera().OutstandingImages(), 0) << "camera image not released";
        EXPECT_EQ(World().Assets().Count(), assetsBefore) << "frame texture not destroyed";
    }

    QRCodeReader* reader = nullptr;
    std::size_t assetsBefore = 0;
};

// Each case must end in the same state, whatever the shape of the picture.
TEST_F(QRCodeReaderTest, AHitDisarmsRecordsTheResultAndSendsTheCodeToTheCheck) {
    struct Case {
        const char* name;
        Engine::Image frame;
    };
    const std::string text = webAddress + "SPRING-7";
    Engine::Image mirrored = Picture(text);
    Engine::MirrorColumns(mirrored);
    Case cases[] = {
        {"plain code", Picture(text)},
        {"code seen mirrored", std::move(mirrored)},
        {"odd frame size", Picture(text, 1281, 721)},
    };
    // The loop variable is not const because each frame is moved out into the camera.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case, since the counts of checks and messages below are totals.
        Restart();
        LoadReader();
        ShowFrame(std::move(c.frame));
        EXPECT_FALSE(reader->IsReady());
        EXPECT_EQ(reader->lastResult, text + " QR_CODE");
        EXPECT_LOG(*this, text + " QR_CODE");
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(Unrecognised(), 0);

        // The same code is shown again while the reader is disarmed. One recorded check in the end
        // proves that this second frame was ignored.
        ShowFrame(Picture(text));
        SettleUntilChecked(1);
        EXPECT_EQ(Checks(), std::vector<std::string>{"SPRING-7"}) << "one check: disarmed after the hit";
        EXPECT_EQ(Replays(), 0);
        EXPECT_EQ(Unrecognised(), 1) << "the server refused the code";
        EXPECT_FALSE(reader->IsReady()) << "until the scan screen arms it again";
    }
}

// Uses four coloured quadrants in place of a code, so that a wrong flip or a wrong size shows up
// as a wrong corner colour.
TEST_F(QRCodeReaderTest, TheDecoderSeesTheFrameAtHalfSizeWithItsColumnsReversed) {
    LoadReader();
    // The probe joins the scene after the reader, and copies the texture before the reader's frame
    // is over.
    auto& probe = TestScene().CreateObject("Probe").AddComponent<TextureProbe>();
    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    const int width = 1281, height = 721;
    Engine::Image frame{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer halves put the borders at column 640 and row 360 of the 1281 by 721 frame.
            // The same division gives the 640 by 360 texture expected below.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const Engine::Color32 c =
                bottom ? (right ? Engine::Color32{255, 255, 255, 255} : Engine::Color32{0, 0, 255, 255})
                       : (right ? Engine::Color32{0, 255, 0, 255} : Engine::Color32{255, 0, 0, 255});
            std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    ShowFrame(std::move(frame));
    ASSERT_EQ(probe.width, 640);
    ASSERT_EQ(probe.height, 360);
    ASSERT_EQ(probe.pixels.size(), 640u * 360u);
    auto at = [&](int x, int y) { return probe.pixels[static_cast<std::size_t>(y) * 640 + x]; };
    // Rows as the decoder reads them, first row first: the top of the frame, mirrored.
    EXPECT_EQ(at(0, 0), (Engine::Color32{0, 255, 0, 255}));
    // The last column of the texture is the first of the frame: its red top-left quadrant ends up
    // on the right.
    EXPECT_EQ(at(639, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(0, 359), (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(639, 359), (Engine::Color32{0, 0, 255, 255}));
}

// A frame without a code must leave no trace: no result, no overlay, and the reader still armed
// for the next one.
TEST_F(QRCodeReaderTest, AFrameWithoutACodeLeavesTheReaderArmed) {
    LoadReader();
    ShowFrame(Picture(""));
    EXPECT_FALSE(reader->result.has_value());
    EXPECT_TRUE(reader->IsReady());
    EXPECT_TRUE(reader->lastResult.empty());
    EXPECT_FALSE(OverlayShown());

    ShowFrame(Picture(webAddress + "SPRING-7"));
    SettleUntilChecked(1);
    EXPECT_EQ(Checks(), std::vector<std::string>{"SPRING-7"}) << "still reading frames";
}

// The same picture is shown disarmed and then armed, so the flag alone makes the difference.
TEST_F(QRCodeReaderTest, OnlyAnArmedReaderReadsFrames) {
    LoadReader();
    reader->SetReady(false);
    ShowFrame(Picture(webAddress + "SPRING-7"));
    Settle();
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(reader->lastResult.empty());

    reader->SetReady(true);
    ShowFrame(Picture(webAddress + "SPRING-7"));
    SettleUntilChecked(1);
    EXPECT_EQ(Checks().size(), 1u);
}

TEST_F(QRCodeReaderTest, TheCodeAcceptedLastIsReplayedAndAnyOtherIsChecked) {
    struct Case {
        std::string lastCode;
        std::string text;
        std::vector<std::string> checks;
        int replays;
    };
    // The stored code is compared with the scanned text after the prefix is removed. A stored
    // value that includes the prefix therefore never equals "SPRING-7" and leads to a check, while
    // a scanned text without any prefix is compared as it is and replays.
    const Case cases[] = {
        {"SPRING-7", webAddress + "SPRING-7", {}, 1},
        {"SPRING-7", webAddress + "AUTUMN-3", {"AUTUMN-3"}, 0},
        {"", webAddress + "SPRING-7", {"SPRING-7"}, 0},
        // "LastCode" holds the code without the prefix.
        {webAddress + "SPRING-7", webAddress + "SPRING-7", {"SPRING-7"}, 0},
        {"SPRING-7", "SPRING-7", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCode + " / " + c.text);
        Restart();
        // Stored after Restart and before the scene is loaded; an empty `lastCode` means that
        // nothing is stored.
        if (!c.lastCode.empty()) {
            Engine::PlayerSettings::SetString("LastCode", c.lastCode);
        }
        LoadReader();
        ShowFrame(Picture(c.text));
        EXPECT_TRUE(OverlayShown());
        EXPECT_FALSE(reader->IsReady());
        // Ends the wait at the first check or replay, whichever comes; the two comparisons after
        // it then verify that it was the right one.
        Settle([&] { return Checks().size() + Replays() > 0; });
        EXPECT_EQ(Checks(), c.checks);
        EXPECT_EQ(Replays(), c.replays);
    }
}

// With an empty prefix the whole scanned text, address included, counts as the code.
TEST_F(QRCodeReaderTest, AnEmptyWebAddressRemovesNothing) {
    LoadReader("");
    ShowFrame(Picture(webAddress + "SPRING-7"));
    SettleUntilChecked(1);
    EXPECT_EQ(Checks(), std::vector<std::string>{webAddress + "SPRING-7"});
}

TEST_F(QRCodeReaderTest, ACodeThatIsOnlyTheWebAddressFailsWithoutAskingTheServer) {
    // Nothing stored: an empty code would otherwise equal the missing "LastCode" and replay.
    LoadReader();
    // The address stands twice in the text and both must go. If just the first were removed, the
    // second would be sent to the server as a code.
    ShowFrame(Picture(webAddress + webAddress));
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_FALSE(reader->IsReady()) << "armed again by the scan screen after its message";
    EXPECT_FALSE(OverlayShown());
    Settle();
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Replays(), 0);
}

// The picture decodes well, but the handling fails because the campaign client is absent. The
// reader must then report an unrecognised code, not stay silent and disarmed.
TEST_F(QRCodeReaderTest, AFailureAfterTheHitIsLoggedAndTakesTheFailurePath) {
    LoadReader(webAddress, /*withCampaignClient=*/false);
    ShowFrame(Picture(webAddress + "SPRING-7"));
    EXPECT_TRUE(HasLogContaining("Could not handle the scanned QR code"));
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_FALSE(reader->IsReady());
}

TEST_F(QRCodeReaderTest, AFrameThatCannotBeConvertedStillReleasesTheCameraImage) {
    LoadReader();
    // Half of one pixel is no pixel: the conversion refuses it.
    ShowFrame(Engine::Image{1, 1, {0, 0, 0, 255}});
    EXPECT_TRUE(HasLogContaining("Exception in event handler"));
    // The failure came before any hit, so the reader has not been disarmed and can read the next
    // frame.
    EXPECT_TRUE(reader->IsReady());
}

TEST_F(QRCodeReaderTest, CheckOutcomesReachTheScanScreenExactlyWhileEnabled) {
    LoadReader();
    // The events are raised directly, without a scan, to test the subscriptions on their own.
    APIDataManager::_OnQRSuccess.Invoke();
    EXPECT_EQ(Recognised(), 1);
    APIDataManager::_OnQRFailed.Invoke();
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_FALSE(reader->IsReady());

    reader->SetEnabled(false);
    // Armed on purpose: being disabled must be the sole reason why the frame below is not read.
    reader->SetReady(true);
    APIDataManager::_OnQRSuccess.Invoke();
    APIDataManager::_OnQRFailed.Invoke();
    ShowFrame(Picture(webAddress + "SPRING-7"));
    Settle();
    EXPECT_EQ(Recognised(), 1);
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_TRUE(Checks().empty());

    // Enabled again, once: one subscription each, not two.
    reader->SetEnabled(true);
    APIDataManager::_OnQRSuccess.Invoke();
    EXPECT_EQ(Recognised(), 2);
    ShowFrame(Picture(webAddress + "SPRING-7"));
    SettleUntilChecked(1);
    EXPECT_EQ(Checks().size(), 1u);
}

TEST_F(QRCodeReaderTest, ASecondReaderRemovesItselfAndReadsNothing) {
    json objects = ReaderObjects();
    objects.push_back(Object(
        "Reader2", {{{"type", "QRCodeReader"},
                     {"fields", {{"cameraManager", RefTo("AR Camera")}, {"webAddress", webAddress}}}}}));
    // The frame is set before the scene loads, so that both readers would meet it in their first
    // frame if the second one were still there.
    Camera().SetFrame(Picture(webAddress + "SPRING-7"));
    LoadMainScene(objects);
    Camera().ClearFrame();
    SettleUntilChecked(1);
    EXPECT_EQ(Checks().size(), 1u) << "only one reader read the first frame";
    Engine::SceneObject* second = Engine::SceneObject::Find("Reader2");
    ASSERT_NE(second, nullptr) << "the object stays";
    // Just the component is gone, and the instance still refers to the first reader.
    EXPECT_EQ(second->GetComponent<QRCodeReader>(), nullptr);
    EXPECT_EQ(QRCodeReader::Instance()->GetSceneObject().Name(), "Reader");
}

} // namespace
} // namespace QRReaderTests
