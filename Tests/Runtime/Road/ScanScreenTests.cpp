// The QR scan screen on its own: what showing and hiding it does, its failure messages and its
// pop-up and scanner operations for scene controls.

#include "Tests/Runtime/Road/RoadWorld.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Device/Device.h"
#include "Engine/Webcam/WebcamScanner.h"
#include "Runtime/General/QRCodeScanner.h"
#include "Runtime/UI/AnimationDirection.h"
#include "Runtime/UI/Views/ViewLandingPage.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morvane::Testing {
namespace {

using Base::UI::AnimationDirection;
using Base::UI::UIView;
using Base::UI::ViewScanQRCode;
using Engine::NetworkReachabilityState;
using Engine::SceneObject;

// SlideAway() and SlideBack() are public because the lambdas in the parameter lists further down
// call them from outside the class.
class ScanScreenTest : public RoadWorld {
public:
    void SlideAway() { Controller().ChangeView(&Landing(), AnimationDirection::left); }
    void SlideBack() { Controller().ChangeView(&Scan(), AnimationDirection::right); }

protected:
    bool Active(const char* name) const { return ScanObject(name).ActiveSelf(); }
    // Puts objects into a state the screen did not choose, so that a later check shows the screen
    // itself changed it.
    void SetActive(const std::vector<const char*>& names, bool active) const {
        for (const char* name : names) {
            ScanObject(name).SetActive(active);
        }
    }
    UIView& Landing() const { return View("ViewLandingPage"); }

    // The scan screen's own object in the scene data.
    static nlohmann::json& ScanScreenData(nlohmann::json& scene) {
        for (nlohmann::json& object : scene["objects"]) {
            if (object["name"] == "ViewScanQRCode") {
                return object;
            }
        }
        throw std::runtime_error("the scene has no scan screen");
    }
    // Stands in for the reader's own reaction to a failed check: the screen's message, then disarmed.
    void FailCheck() {
        Scan().QRCodeUnrecognised();
        // Disarming by hand makes sure that a reader found ready later was armed by something
        // after the failure.
        Reader().SetReady(false);
    }
};

TEST_F(ScanScreenTest, SecondScanScreenRemovesItself) {
    LoadApp([](nlohmann::json& scene) {
        // A copy without ids: its fields name the first screen's objects.
        nlohmann::json second = ScanScreenData(scene);
        // A std::function rather than a plain lambda, because it calls itself for the children.
        std::function<void(nlohmann::json&)> dropIds = [&](nlohmann::json& object) {
            object.erase("id");
            if (object.contains("children")) {
                for (nlohmann::json& child : object["children"]) {
                    dropIds(child);
                }
            }
        };
        dropIds(second);
        second["name"] = "SecondScanScreen";
        // The copy was taken before this call; a reference into the array could be left dangling
        // when push_back makes it grow.
        scene["objects"].push_back(second);
    });
    // LoadApp has already stepped frames, so the second screen has had its chance to go. The next
    // check makes sure that the instance still belongs to the first one.
    EXPECT_EQ(SceneObject::Find("SecondScanScreen"), nullptr);
    EXPECT_EQ(&Scan().GetSceneObject(), SceneObject::Find("ViewScanQRCode"));
}

TEST_F(ScanScreenTest, ShowingWithNothingToClearAwayStillArmsTheReader) {
    // No screen image listens for the campaign going away, and no content was ever placed.
    LoadApp([](nlohmann::json& scene) {
        for (nlohmann::json& object : scene["objects"]) {
            if (object["name"] == "ViewColourScan") {
                // Removes the objects below the activity screen's content, and with them whatever
                // would react to the campaign being cleared.
                object["children"][0]["children"][0].erase("children");
            }
        }
    });
    // Switched on beforehand, so that finding them inactive below proves that showing the screen
    // hides them.
    SetActive({"InValidScanMessage", "NoInternetMessage"}, true);
    // Kept as a baseline, since loading the scene may have made requests of its own.
    const int unloadRequests = World().Assets().UnloadRequests();
    ASSERT_FALSE(Reader().IsReady());

    // Pressed directly instead of through OpenScanScreen(), which would step half a second and
    // blur what happens at once and what happens a frame later.
    dynamic_cast<Base::UI::ViewLandingPage&>(Landing()).ScanQRCodeButton();
    EXPECT_TRUE(Reader().IsReady());
    EXPECT_EQ(World().Assets().UnloadRequests(), unloadRequests + 1);
    EXPECT_FALSE(Active("InValidScanMessage"));
    EXPECT_FALSE(Active("NoInternetMessage"));
    EXPECT_FALSE(Active("ARWarning"));
    // The warning is the one step that waits for the next frame; everything checked above happened
    // within the button call.
    StepFrames(1);
    EXPECT_TRUE(Active("ARWarning"));
    EXPECT_TRUE(Shown(Scan()));
}

TEST_F(ScanScreenTest, SlideOutRunsTheHideStepsAgainWhenTheDelayedHideFollows) {
    LoadApp();
    OpenScanScreen();
    ASSERT_TRUE(Active("ARWarning"));
    // The hide steps run inside this call, before any frame is stepped, and run a second time when
    // the slide has ended.
    Controller().ChangeView(&Landing(), AnimationDirection::left);
    EXPECT_FALSE(Reader().IsReady());
    EXPECT_FALSE(Active("ARWarning"));

    // Whatever comes up during the slide goes again when the screen is finally hidden.
    SetActive(
        {"InValidScanMessage", "NoInternetMessage", "ARWarning", "ScanInstructions", "QRCodeInstructions"},
        true);
    // Armed again by hand, so the final check can tell that the second run disarms the reader too.
    Reader().SetReady(true);
    // The delayed hide falls between the two steps: at 0.25 seconds the warning is still up, at
    // 0.35 seconds the screen is hidden.
    StepSeconds(0.25);
    EXPECT_TRUE(Active("ARWarning"));
    StepSeconds(0.1);
    EXPECT_TRUE(Hidden(Scan()));
    EXPECT_FALSE(Reader().IsReady());
    for (const char* name :
         {"InValidScanMessage", "NoInternetMessage", "ARWarning", "ScanInstructions", "QRCodeInstructions"}) {
        EXPECT_FALSE(Active(name)) << name;
    }
}

struct MessageCase {
    const char* name;
    // False removes the field from the scene data, so the screen has no such message to show.
    bool invalidScanMessageSet;
    NetworkReachabilityState reachability;
    const char* shown; // null: nothing is shown
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureMessageTest : public ScanScreenTest, public testing::WithParamInterface<MessageCase> {};

// The arming must not depend on a message: the case without one expects the same five seconds as
// the others.
TEST_P(FailureMessageTest, ShowsTheMessageForFiveSecondsThenArmsTheReader) {
    const MessageCase& c = GetParam();
    LoadApp([&](nlohmann::json& scene) {
        if (!c.invalidScanMessageSet) {
            // Relies on the view being the first component of the scan screen in the fixture.
            ScanScreenData(scene)["components"][0]["fields"].erase("inValidScanMessage");
        }
    });
    OpenScanScreen();
    GetDevice().reachability = c.reachability;
    // The overlay is brought up first, so that finding it hidden after the failure means
    // something.
    Controller().ShowViewLoadingLoad();

    FailCheck();
    EXPECT_TRUE(Hidden(Overlay()));
    for (const char* message : {"InValidScanMessage", "NoInternetMessage"}) {
        // The null check comes first because a std::string must not be built from a null pointer;
        // with null, both messages are expected to be inactive.
        EXPECT_EQ(Active(message), c.shown && std::string(c.shown) == message) << message;
    }
    // Stops one frame short of five seconds, so the single frame stepped below is the one that
    // must arm the reader.
    StepSeconds(5 - frameTime);
    EXPECT_FALSE(Reader().IsReady());
    if (c.shown) {
        EXPECT_TRUE(Active(c.shown));
    }
    StepFrames(1);
    EXPECT_TRUE(Reader().IsReady());
    EXPECT_FALSE(Active("InValidScanMessage"));
    EXPECT_FALSE(Active("NoInternetMessage"));
}

// The case name becomes part of the test name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ScanScreen, FailureMessageTest,
    testing::Values(
        MessageCase{"Reachable", true, NetworkReachabilityState::ViaLocalAreaNetwork, "InValidScanMessage"},
        MessageCase{"CarrierData", true, NetworkReachabilityState::ViaCarrierDataNetwork,
                    "InValidScanMessage"},
        MessageCase{"NotReachable", true, NetworkReachabilityState::NotReachable, "NoInternetMessage"},
        MessageCase{"InvalidScanMessageNotSet", false, NetworkReachabilityState::ViaLocalAreaNetwork,
                    nullptr}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST_F(ScanScreenTest, SucceededCheckHidesBothMessages) {
    LoadApp();
    OpenScanScreen();
    // Both are switched on by hand, as a failure would show just one of them.
    SetActive({"InValidScanMessage", "NoInternetMessage"}, true);
    Scan().QRCodeRecognised();
    EXPECT_FALSE(Active("InValidScanMessage"));
    EXPECT_FALSE(Active("NoInternetMessage"));
}

// The reader is armed again after a failure only while the screen has stayed up: a hidden screen
// would read the camera behind another screen, and a screen shown again has armed the reader itself.
struct AwayCase {
    const char* name;
    // Runs right after the failure and may step time itself; the test adds five seconds on top, so
    // the failure's own delay has run out in each case.
    std::function<void(ScanScreenTest&)> meanwhile;
    // The reader's state once those further five seconds are over.
    bool armedAfterFiveSeconds;
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureWhileAwayTest : public ScanScreenTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(FailureWhileAwayTest, ArmsTheReaderOnlyIfTheScreenStayedUp) {
    LoadApp();
    OpenScanScreen();
    FailCheck();
    GetParam().meanwhile(*this);
    StepSeconds(5);
    // The message must be gone in every case, whether or not the reader is armed.
    EXPECT_FALSE(Active("InValidScanMessage"));
    EXPECT_EQ(Reader().IsReady(), GetParam().armedAfterFiveSeconds);
}

INSTANTIATE_TEST_SUITE_P(ScanScreen, FailureWhileAwayTest,
                         testing::Values(AwayCase{"StaysUp", [](ScanScreenTest&) {}, true},
                                         AwayCase{"SlidAway",
                                                  [](ScanScreenTest& t) {
                                                      // The failure is at 0 seconds and the slide at 1, so
                                                      // the delay ends while another screen is up; the
                                                      // check comes at 6 seconds.
                                                      t.StepSeconds(1);
                                                      t.SlideAway();
                                                  },
                                                  false},
                                         AwayCase{"BackAndScanningAgain",
                                                  [](ScanScreenTest& t) {
                                                      // Counted from the failure: away at 1 second, back
                                                      // at 2, disarmed at 3. The old delay ends at 5 and
                                                      // must leave the reader alone, which the check at 8
                                                      // seconds confirms.
                                                      t.StepSeconds(1);
                                                      t.SlideAway();
                                                      t.StepSeconds(1);
                                                      t.SlideBack();
                                                      // Coming back arms the reader at once, without
                                                      // waiting for the delay of the earlier failure.
                                                      EXPECT_TRUE(t.Reader().IsReady());
                                                      t.StepSeconds(1);
                                                      // A hit: the reader disarms itself while its check
                                                      // runs.
                                                      t.Reader().SetReady(false);
                                                  },
                                                  false}),
                         [](const testing::TestParamInfo<AwayCase>& info) { return info.param.name; });

struct PopUpCase {
    // Both the registered name the test calls and the name of the test case.
    const char* operation;
    // The pop-ups this operation must leave alone. An empty list also means that the tint goes.
    std::vector<const char*> stillShown;
};

void PrintTo(const PopUpCase& c, std::ostream* os) {
    *os << c.operation;
}

class PopUpCloserTest : public ScanScreenTest, public testing::WithParamInterface<PopUpCase> {};

TEST_P(PopUpCloserTest, HidesItsPopUpsAfterThePopUpDelay) {
    const std::vector<const char*> popUps = {"SuccessfullUnitMessage", "SuccessReassignUnitMessage",
                                             "FailureMessage"};
    LoadApp();
    OpenScanScreen();
    SetActive(popUps, true);
    SetActive({"Tint"}, true);

    // Called by name through the registry, as a scene control would, so a missing registration
    // fails here.
    ASSERT_TRUE(Engine::TypeRegistry::Call(Scan(), GetParam().operation));
    // One frame more than the 0.1 second delay, so the hiding has surely been due.
    StepSeconds(0.1 + frameTime);
    for (const char* popUp : popUps) {
        // Compared as std::string, because comparing two const char* values would compare
        // addresses and not text.
        const bool kept = std::find_if(GetParam().stillShown.begin(), GetParam().stillShown.end(),
                                       [&](const char* s) { return std::string(s) == popUp; }) !=
                          GetParam().stillShown.end();
        EXPECT_EQ(Active(popUp), kept) << popUp;
    }
    // The tint belongs to all the pop-ups together: it stays while one is kept and goes when
    // ExitTagScan closes all three.
    EXPECT_EQ(Active("Tint"), !GetParam().stillShown.empty());
    EXPECT_EQ(Controller().currentView.Get(), &Scan());
}

// ReassignTagScan closes only SuccessReassignUnitMessage, RetryTagScan only FailureMessage.
INSTANTIATE_TEST_SUITE_P(
    ScanScreen, PopUpCloserTest,
    testing::Values(PopUpCase{"ReassignTagScan", {"SuccessfullUnitMessage", "FailureMessage"}},
                    PopUpCase{"RetryTagScan", {"SuccessfullUnitMessage", "SuccessReassignUnitMessage"}},
                    PopUpCase{"ExitTagScan", {}}),
    [](const testing::TestParamInfo<PopUpCase>& info) { return info.param.operation; });

TEST_F(ScanScreenTest, WebcamScannerIsRestartedOnlyOnceSetUpAndStoppedOnReturn) {
    LoadApp();
    OpenScanScreen();
    Base::UI::QRCodeScanner& scanner = *Base::UI::QRCodeScanner::instance;

    // Never started: the retry only closes the pop-up.
    Scan().RetryTagScan();
    EXPECT_FALSE(scanner.IsSetUp());
    // A retry without a scanner is an ordinary case and must not log a warning.
    EXPECT_TRUE(LogLines(Engine::LogLevel::Warning).empty());

    scanner.StartBarcodeScanner();
    // The argument true includes inactive objects, so the lookup does not depend on the scanner
    // being switched on.
    auto* webcam = scanner.GetSceneObject().GetComponentInChildren<Engine::WebcamScanner>(true);
    ASSERT_NE(webcam, nullptr);
    // Paused first, so that the retry has something to restart.
    scanner.PauseBarcodeScanner();
    ASSERT_FALSE(webcam->IsScanning());
    Scan().RetryTagScan();
    EXPECT_TRUE(webcam->IsScanning());
    EXPECT_TRUE(webcam->GetSceneObject().ActiveSelf());

    // Returning stays on this screen and stops the scanner for good.
    Scan().ReturnToPreviousView();
    EXPECT_FALSE(scanner.IsSetUp());
    // The scanner counts as not set up at once, but its object goes only with the next frame. The
    // webcam pointer must not be used after this.
    StepFrames(1);
    EXPECT_EQ(scanner.GetSceneObject().GetComponentInChildren<Engine::WebcamScanner>(true), nullptr);
    EXPECT_EQ(Controller().currentView.Get(), &Scan());
    EXPECT_TRUE(Shown(Scan()));
}

} // namespace
} // namespace Morvane::Testing
