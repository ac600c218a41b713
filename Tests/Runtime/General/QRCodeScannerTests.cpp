/*
 * Tests the webcam scanner host, which builds a scanner object from a template, listens to its
 * decoded texts and pauses, restarts or destroys it as checks succeed or fail. Tests drive it
 * through its start, pause, restart and stop calls, and mostly raise the webcam's scan-finished
 * event themselves instead of decoding a picture. Subscription counts are the main evidence: a
 * running scanner holds one on each of three events, a paused or stopped one none. The last test
 * covers a small component that logs decoded texts.
 */
#include "Tests/Runtime/General/QRReaderWorld.h"

#include "Engine/Webcam/WebcamFeed.h"

#include <chrono>
#include <thread>

namespace QRReaderTests {
namespace {

class QRCodeScannerTest : public QRReaderWorld {
protected:
    // In the scanner template the webcam component sits on a child, "Camera View", so the host has
    // to search below the object it creates. The second template has no such component and serves
    // the failure test.
    QRCodeScannerTest() {
        WriteDataFile("Templates/Scanner.template.json",
                      json{{"object", Object("Scanner", json::array(),
                                             {Object("Camera View", {{{"type", "WebcamScanner"}}})})}}
                          .dump());
        WriteDataFile("Templates/Empty.template.json", json{{"object", Object("Nothing")}}.dump());
    }

    void LoadScanner(const std::string& templateFile = "Templates/Scanner.template.json", json extra = {}) {
        json objects = {Object(
            "Scanner Host",
            {{{"type", "QRCodeScanner"}, {"fields", {{"scannerTemplate", {{"asset", templateFile}}}}}}})};
        // By default `extra` is a null JSON value, and looping over that does nothing.
        for (json& object : extra) {
            objects.push_back(std::move(object));
        }
        LoadMainScene(objects);
        scanner = QRCodeScanner::instance.Get();
        ASSERT_NE(scanner, nullptr);
    }

    Engine::SceneObject& Host() const { return scanner->GetSceneObject(); }
    // The scanner object: the host's child, once created.
    Engine::SceneObject* ScannerObject() const {
        // Takes the last child because a stopped scanner stays until the end of the frame: after a
        // stop and a start in one frame, the new object is behind the old one.
        return Host().ChildCount() > 0 ? Host().Children().back().get() : nullptr;
    }
    Engine::WebcamScanner* Webcam() const {
        // Inactive objects are included because a paused scanner is inactive and its subscriptions
        // still have to be counted.
        return Host().GetComponentInChildren<Engine::WebcamScanner>(/*includeInactive=*/true);
    }
    // Subscriptions of the scanner's three handlers: scan-finished, check success, check failure.
    std::vector<std::size_t> Subscriptions() const {
        // A missing webcam counts as zero subscriptions, so this can also be asked before the
        // first start.
        Engine::WebcamScanner* webcam = Webcam();
        return {webcam ? webcam->scanFinished.Count() : 0, APIDataManager::_OnQRSuccess.Count(),
                APIDataManager::_OnQRFailed.Count()};
    }
    // The scanner has to exist, be active and have its webcam scanning. The order of the checks
    // keeps null pointers from being followed.
    bool Running() const {
        return ScannerObject() && ScannerObject()->ActiveSelf() && Webcam() && Webcam()->IsScanning();
    }
    // What the webcam component reports when it has read a code.
    void Report(const std::string& text) { Webcam()->scanFinished.Invoke(text); }

    QRCodeScanner* scanner = nullptr;
};

// Expected counts in the order of Subscriptions(): scan-finished, check success, check failure.
const std::vector<std::size_t> once = {1, 1, 1};
const std::vector<std::size_t> none = {0, 0, 0};

TEST_F(QRCodeScannerTest, StartCreatesTheScannerOnceAndSubscribesOnce) {
    LoadScanner();
    EXPECT_FALSE(scanner->IsSetUp());
    EXPECT_EQ(Subscriptions(), none);

    scanner->StartBarcodeScanner();
    ASSERT_NE(ScannerObject(), nullptr);
    EXPECT_EQ(ScannerObject()->Name(), "Scanner");
    EXPECT_TRUE(scanner->IsSetUp());
    EXPECT_TRUE(Running());
    EXPECT_EQ(Subscriptions(), once);

    Engine::SceneObject* first = ScannerObject();
    // Starting again and restarting while already running must both change nothing: same object,
    // same single subscriptions. A second subscription would handle each code twice.
    scanner->StartBarcodeScanner();
    scanner->RestartBarcodeScanner();
    EXPECT_EQ(Host().ChildCount(), 1u);
    EXPECT_EQ(ScannerObject(), first);
    EXPECT_EQ(Subscriptions(), once) << "subscriptions do not pile up";
}

// Pausing hides the object and drops the subscriptions but keeps the scanner set up, so a restart
// can reuse it.
TEST_F(QRCodeScannerTest, PauseAndRestartRunAndListenAgain) {
    LoadScanner();
    scanner->StartBarcodeScanner();
    scanner->PauseBarcodeScanner();
    EXPECT_FALSE(ScannerObject()->ActiveSelf());
    EXPECT_FALSE(Webcam()->IsScanning());
    EXPECT_EQ(Subscriptions(), none);
    EXPECT_TRUE(scanner->IsSetUp());

    scanner->RestartBarcodeScanner();
    EXPECT_TRUE(Running());
    EXPECT_EQ(Subscriptions(), once);
    // A count of one does not prove that the handler works, so a code is sent all the way to the
    // check.
    Report(webAddress + "SPRING-7");
    SettleUntilChecked(1);
    EXPECT_EQ(Checks(), std::vector<std::string>{"SPRING-7"}) << "a restart after a pause hears codes";
}

TEST_F(QRCodeScannerTest, StopDestroysTheScannerAndTheNextStartBuildsANewOne) {
    LoadScanner();
    scanner->StartBarcodeScanner();
    Engine::WebcamScanner* first = Webcam();
    scanner->StopBarcodeScanner();
    EXPECT_FALSE(scanner->IsSetUp()) << "at once, though the object goes at the end of the frame";
    // `first` may still be read here because no frame has been stepped since the stop; after the
    // next step the object is gone.
    EXPECT_FALSE(first->IsScanning());
    EXPECT_EQ(APIDataManager::_OnQRSuccess.Count(), 0u);
    EXPECT_EQ(APIDataManager::_OnQRFailed.Count(), 0u);

    // Started in the same frame as the stop, while the old object is still a child. The step then
    // clears the old one, leaving exactly one child.
    scanner->StartBarcodeScanner();
    StepFrames(1);
    ASSERT_EQ(Host().ChildCount(), 1u);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Subscriptions(), once);
}

// Pause and stop pass quietly when there is no scanner, restart logs a warning, and none of them
// creates an object.
TEST_F(QRCodeScannerTest, BeforeAnyStartPauseStopAndRestartChangeNothing) {
    LoadScanner();
    scanner->PauseBarcodeScanner();
    scanner->StopBarcodeScanner();
    scanner->RestartBarcodeScanner();
    EXPECT_TRUE(
        HasLog("The webcam QR scanner cannot restart before it was started", Engine::LogLevel::Warning));
    EXPECT_EQ(Host().ChildCount(), 0u);
    EXPECT_EQ(Subscriptions(), none);
}

TEST_F(QRCodeScannerTest, ATemplateWithoutAWebcamComponentLeavesNothingBehind) {
    LoadScanner("Templates/Empty.template.json");
    scanner->StartBarcodeScanner();
    EXPECT_TRUE(
        HasLog("The webcam QR scanner template has no webcam scanning component", Engine::LogLevel::Error));
    EXPECT_FALSE(scanner->IsSetUp());
    EXPECT_EQ(Subscriptions(), none);
    // The object made from the template is removed at the end of the frame, so the child count is
    // checked one step later.
    StepFrames(1);
    EXPECT_EQ(Host().ChildCount(), 0u);
}

// Goes through both outcomes of a check in one run: a refusal keeps the scanner running, an
// acceptance pauses it until it is restarted.
TEST_F(QRCodeScannerTest, ANewCodeIsCheckedAndTheOutcomePausesOrRestarts) {
    LoadScanner();
    scanner->StartBarcodeScanner();
    Report(webAddress + "SPRING-7");
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(ScannerObject()->ActiveSelf()) << "not paused while the check runs";

    // The server refuses the code: the scan screen is told and the scanner runs again at once.
    SettleUntilChecked(1);
    EXPECT_EQ(Checks(), std::vector<std::string>{"SPRING-7"});
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Subscriptions(), once);

    // An accepted code pauses it.
    APIDataManager::_OnQRSuccess.Invoke();
    EXPECT_EQ(Recognised(), 1);
    EXPECT_FALSE(ScannerObject()->ActiveSelf());
    EXPECT_FALSE(Webcam()->IsScanning());
    EXPECT_EQ(Subscriptions(), none);

    // The content loader's failure path restarts a paused scanner: codes reach the check again.
    scanner->RestartBarcodeScanner();
    Report(webAddress + "AUTUMN-3");
    // Waits for two because the recorded checks add up over the whole test.
    SettleUntilChecked(2);
    EXPECT_EQ(Checks(), (std::vector<std::string>{"SPRING-7", "AUTUMN-3"}));
    EXPECT_EQ(Unrecognised(), 2);
}

// A replay pauses the scanner at once, within the report itself, whereas a code that goes to the
// check leaves it running until the answer comes.
TEST_F(QRCodeScannerTest, TheCodeAcceptedLastIsReplayedAndPausesTheScanner) {
    Engine::PlayerSettings::SetString("LastCode", "SPRING-7");
    LoadScanner();
    scanner->StartBarcodeScanner();
    Report(webAddress + "SPRING-7");
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(ScannerObject()->ActiveSelf());
    EXPECT_EQ(Subscriptions(), none);
    Settle([&] { return Replays() > 0; });
    EXPECT_EQ(Replays(), 1);
    EXPECT_TRUE(Checks().empty());
}

// Removing the address leaves an empty code, which fails without a check or a replay. The scanner
// then runs again by itself, unlike the camera reader, which stays disarmed.
TEST_F(QRCodeScannerTest, ACodeThatIsOnlyTheWebAddressFailsAndRestarts) {
    LoadScanner();
    scanner->StartBarcodeScanner();
    Report(webAddress);
    EXPECT_EQ(Unrecognised(), 1);
    EXPECT_TRUE(Running());
    Settle();
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(Replays(), 0);
}

// The one test of this class that decodes a real picture instead of raising the event.
TEST_F(QRCodeScannerTest, AWebcamPictureReachesTheCheck) {
    LoadScanner();
    scanner->StartBarcodeScanner();
    World().GetService<Engine::WebcamFeed>().SetFrame(Picture(webAddress + "SPRING-7", 640, 480));
    // The webcam component decodes on its worker in real time; an engine frame takes none.
    SettleUntilChecked(1);
    // Asserted first because front() on an empty list would be undefined if the wait had run out.
    ASSERT_FALSE(Checks().empty());
    // Each refusal restarts the scanner, which reads the code in view again.
    EXPECT_EQ(Checks().front(), "SPRING-7");
}

TEST_F(QRCodeScannerTest, FeedbackLogsEveryDecodedTextFromItsStartOn) {
    LoadSceneFromString(json{{"objects",
                              {Object("Webcam", {{{"type", "WebcamScanner"}}}),
                               Object("Feedback", {{{"type", "QRCodeFeedback"},
                                                    {"fields", {{"qrCodeController", RefTo("Webcam")}}}}})}}}
                            .dump());
    auto* webcam = Engine::SceneObject::Find("Webcam")->GetComponent<Engine::WebcamScanner>();
    // Raised before the first frame, when the feedback component has not started and is not
    // subscribed yet, so this text must not appear in the log.
    webcam->scanFinished.Invoke("before start");
    StepFrames(1);
    webcam->scanFinished.Invoke(webAddress + "SPRING-7");
    // An empty text is logged as well, as the bare "result: ".
    webcam->scanFinished.Invoke("");
    EXPECT_FALSE(HasLogContaining("before start"));
    EXPECT_LOG(*this, "result: " + webAddress + "SPRING-7");
    EXPECT_LOG(*this, "result: ");
    EXPECT_EQ(webcam->scanFinished.Count(), 1u);
}

} // namespace
} // namespace QRReaderTests
