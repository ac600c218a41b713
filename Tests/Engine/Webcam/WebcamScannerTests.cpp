#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Webcam/WebcamFeed.h"
#include "Engine/Webcam/WebcamScanner.h"
#include "Tests/Fixtures/TestWorld.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::WebcamScanner;

const std::string campaignCode = "https://campaigns.example/app/?SPRING-7";

// A webcam picture: the code on a sheet in the middle of a mid-grey frame.
Engine::Image Picture(const std::string& text, int width = 640, int height = 480) {
    Engine::Image frame{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 128)};
    if (text.empty()) {
        return frame;
    }
    const Engine::Image code = Engine::BarcodeWriter::QrCode(text, 240, 4);
    const int left = (width - code.width) / 2, top = (height - code.height) / 2;
    for (int y = 0; y < code.height; ++y) {
        std::copy_n(&code.pixels[static_cast<std::size_t>(y) * code.width * 4], code.width * 4,
                    &frame.pixels[(static_cast<std::size_t>(top + y) * width + left) * 4]);
    }
    return frame;
}

// Records every reported text and the thread it arrived on.
class ScanRecorder : public Engine::Component {
public:
    void OnScan(const std::string& text) {
        texts.push_back(text);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
};

class WebcamScannerTest : public Morvane::Testing::TestWorld {
public:
    WebcamScannerTest() {
        WebcamScanner::RegisterType();
        scanner = &TestScene().CreateObject("Scanner").AddComponent<WebcamScanner>();
        recorder = &TestScene().CreateObject("Listener").AddComponent<ScanRecorder>();
        scanner->scanFinished.Add(recorder, &ScanRecorder::OnScan);
    }
    Engine::WebcamFeed& Feed() { return World().GetService<Engine::WebcamFeed>(); }

    // The worker runs on real time; a frame of the engine takes none, so give it wall-clock time.
    bool StepUntilScanned(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (recorder->texts.size() < count && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return recorder->texts.size() >= count;
    }
    // Steps frames for a while of wall-clock time, long enough for several decodes.
    void StepForAWhile() {
        for (int i = 0; i < 100; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    WebcamScanner* scanner;
    ScanRecorder* recorder;
};

TEST_F(WebcamScannerTest, ReportsACodeOnceOnTheMainThreadAfterEachStart) {
    Feed().SetFrame(Picture(campaignCode));
    StepForAWhile();
    EXPECT_TRUE(recorder->texts.empty()) << "nothing is scanned before the start";

    scanner->StartWork();
    ASSERT_TRUE(StepUntilScanned(1));
    EXPECT_EQ(recorder->texts[0], campaignCode);
    EXPECT_EQ(recorder->threads[0], std::this_thread::get_id());
    EXPECT_FALSE(scanner->IsScanning());
    StepForAWhile();
    EXPECT_EQ(recorder->texts.size(), 1u) << "one result per start, though the code stays in view";

    scanner->StartWork();
    ASSERT_TRUE(StepUntilScanned(2)) << "a new start listens again";
    EXPECT_EQ(recorder->texts[1], campaignCode);

    scanner->StopWork();
    scanner->StartWork();
    ASSERT_TRUE(StepUntilScanned(3)) << "a start after a stop runs a new worker";
}

TEST_F(WebcamScannerTest, StopDropsWhatWasNotYetReported) {
    Feed().SetFrame(Picture(campaignCode));
    scanner->StartWork();
    StepFrames(1);
    // Wait until the worker has read the code, then stop before the next frame could report it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (scanner->IsScanning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(scanner->IsScanning());
    scanner->StopWork();
    StepForAWhile();
    EXPECT_TRUE(recorder->texts.empty());
    scanner->StopWork();
}

TEST_F(WebcamScannerTest, ScansOnlyFramesWithACodeAndOnlyWhileActive) {
    scanner->StartWork();
    StepForAWhile();
    Feed().SetFrame(Picture(""));
    StepForAWhile();
    EXPECT_TRUE(recorder->texts.empty());
    EXPECT_TRUE(scanner->IsScanning()) << "frames without a code keep it scanning";

    // Started while its object is inactive, it begins once the object is activated.
    scanner->StopWork();
    scanner->GetSceneObject().SetActive(false);
    scanner->StartWork();
    Feed().SetFrame(Picture(campaignCode));
    StepForAWhile();
    EXPECT_TRUE(recorder->texts.empty());
    scanner->GetSceneObject().SetActive(true);
    ASSERT_TRUE(StepUntilScanned(1));
    EXPECT_EQ(recorder->texts[0], campaignCode);
}

TEST_F(WebcamScannerTest, DestroyingItWhileItDecodesIsClean) {
    // A large frame without a code keeps the worker decoding for a while.
    Feed().SetFrame(Picture("", 1920, 1080));
    scanner->StartWork();
    StepFrames(1);
    Engine::Destroy(scanner->GetSceneObject());
    StepFrames(1);
    EXPECT_TRUE(recorder->texts.empty());

    // Also a scanner left running when the run ends.
    auto& other = TestScene().CreateObject("Other").AddComponent<WebcamScanner>();
    other.StartWork();
    StepFrames(1);
    Restart();
}

} // namespace
