/*
 * Plays JSON scenarios against a simulated scene and device, then reads the results from the
 * world, the device and the log. Play parses the text, then alternates between running the due
 * steps and advancing one frame until the scenario reports its end. The tests cover steps that
 * take effect, steps that fail while the rest continue, and input refused at parsing.
 */
#include "App/Scenario.h"
#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/UI/Dropdown.h"
#include "Runtime/RuntimeTypes.h"
#include "Tests/Fixtures/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using Morvane::App::Scenario;
using ::testing::HasSubstr;

class Scenarios : public Morvane::Testing::TestWorld {
public:
    // The types must be registered before a scene is loaded, since scene text names components
    // such as Button.
    Scenarios() { Morvane::RegisterRuntimeTypes(); }

    // Runs a scenario to its end, one frame per step of the fixture's frame time.
    void Play(const std::string& json) {
        Scenario scenario = Scenario::FromJson(nlohmann::json::parse(json), "test.json");
        while (!scenario.Finished(World().TimeSinceStart())) {
            // Due steps run before the frame advances, so a step at 0 acts before the first frame
            // of the run.
            scenario.RunDue(World());
            StepFrames(1);
        }
    }
};

TEST_F(Scenarios, ActionsReachTheSceneAndTheSimulatedDeviceAtTheirTimes) {
    // Go's onClick refers to the panel by its id and switches it off, which gives the tap an
    // effect the test can observe.
    LoadSceneFromString(R"({"objects": [
      {"name": "Root", "children": [
        {"name": "Go", "components": [{"type": "Button", "fields": {"onClick": [{"target": {"ref": "panel"}, "op": "SetActive", "arg": false}]}}]},
        {"name": "Pick", "components": [{"type": "Dropdown", "fields": {"options": [{"text": "a"}, {"text": "b"}]}}]}]},
      {"name": "Panel", "id": "panel"}]})");
    Play(R"({"steps": [
      {"at": 0.25, "tap": "Root/Go"},
      {"at": 0.5, "pick": {"object": "Root/Pick", "index": 1}},
      {"at": 0.5, "rotate": "Portrait"},
      {"at": 0.5, "network": "none"},
      {"at": 0.5, "cameraFrame": {"qr": "https://example.test/CODE"}},
      {"at": 0.5, "picture": {"name": "Page", "position": [0, 0, 1]}},
      {"at": 0.75, "note": "done"}], "end": 1.0})");
    // Find does not return an inactive object, so null here shows that the tap reached onClick.
    EXPECT_EQ(Engine::SceneObject::Find("Panel"), nullptr);
    EXPECT_EQ(
        Engine::SceneObject::Find("Root")->FindPath("Pick")->GetComponent<Engine::UI::Dropdown>()->Value(),
        1);
    EXPECT_EQ(GetDevice().PhysicalOrientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(GetDevice().reachability, Engine::NetworkReachabilityState::NotReachable);
    EXPECT_TRUE(World().GetService<Engine::ARCameraFeed>().HasFrame());
    EXPECT_EQ(World().GetService<Engine::ARWorld>().Pictures().size(), 1u);
    EXPECT_TRUE(HasLog("scenario: tap Root/Go"));
    EXPECT_TRUE(HasLog("scenario: done"));
    EXPECT_DOUBLE_EQ(World().TimeSinceStart(), 1.0);
}

TEST_F(Scenarios, AStepThatCannotBeCarriedOutIsAnErrorLineAndTheRestGoesOn) {
    Play(R"({"steps": [{"at": 0, "tap": "Nowhere/Button"}, {"at": 0, "dance": true},
                       {"at": 0, "rotate": "Sideways"}, {"at": 0.1, "note": "still here"}], "end": 0.2})");
    auto errors = LogLines(Engine::LogLevel::Error);
    // Three of the four steps fail: the missing button, the unknown action and the unknown
    // orientation. This is an ASSERT because the next lines index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "scenario: no button at \"Nowhere/Button\"");
    EXPECT_EQ(errors[1], "scenario: unknown action \"dance\"");
    EXPECT_TRUE(HasLog("scenario: still here"));
}

TEST_F(Scenarios, MalformedFilesAreRefusedWithTheirPlace) {
    // In order: a top level that is not an object, a step without a time, a step with two actions,
    // and an end that is not a number.
    const char* cases[] = {R"([])", R"({"steps": [{"tap": "x"}]})",
                           R"({"steps": [{"at": 1, "tap": "x", "pick": 1}]})",
                           R"({"steps": [], "end": "soon"})"};
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Scenario::FromJson(nlohmann::json::parse(json), "bad.json"), std::runtime_error);
    }
    try {
        // Step 0 has a time but no action, and step 1 an action but no time; the message is
        // expected to place the error at step 0.
        Scenario::FromJson(nlohmann::json::parse(R"({"steps": [{"at": 1}, {"tap": "x"}]})"), "bad.json");
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("bad.json: /steps/0"));
    }
}

} // namespace
