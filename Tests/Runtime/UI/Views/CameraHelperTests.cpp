/*
 * Checks small scene components that work with cameras and labels: finders that give a canvas its
 * camera, AddToCameraStack, a pulsing scale and a version label. The tests write a scene as JSON,
 * load it, and run frames so that the components start, then read the result from the objects or
 * from the error log. Scene templates filled in by fmt keep the parameterised cases down to the
 * part that differs. For the camera stack the order of the objects matters, because each insertion
 * shifts what later indices mean.
 */
#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"
#include "Runtime/General/Rendering/AddToCameraStack.h"

#include <fmt/format.h>

namespace Morvane::Testing {
namespace {

using Engine::Camera;
using Engine::SceneObject;

class CameraHelperTest : public ShellWorld {
protected:
    // The named object must exist; a null result means that it has no camera, which some tests
    // check for.
    static Camera* CameraOf(const char* name) { return SceneObject::Find(name)->GetComponent<Camera>(); }
    static Engine::UI::Canvas* CanvasOf(const char* name) {
        return SceneObject::Find(name)->GetComponent<Engine::UI::Canvas>();
    }
    // Names of the main camera's stack, in drawing order.
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const auto& camera : Camera::Main()->Stack()) {
            names.push_back(camera->Name());
        }
        return names;
    }
};

struct FinderCase {
    const char* name;
    const char* finder;
    // JSON of one scene object, placed at the front of the scene's object list.
    const char* cameras;
    // Name of the object whose camera the canvas must hold after the first frame; empty means no
    // camera at all.
    const char* expected;
};

class CameraFinder : public CameraHelperTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(CameraFinder, GivesTheCanvasItsWorldCameraAtStart) {
    const FinderCase& c = GetParam();
    // Doubled braces come out of fmt as single ones. The inserted JSON keeps its single braces,
    // because fmt does not scan arguments for placeholders.
    LoadSceneFromString(fmt::format(R"({{"objects": [{},
        {{"id": "preset", "name": "Preset", "components": [{{"type": "Camera"}}]}},
        {{"name": "Canvas", "components": [{{"type": "Canvas", "fields": {{"worldCamera": {{"ref": "preset"}}}}}},
                                          {{"type": "{}"}}]}}]}})",
                                    c.cameras, c.finder));
    // Before the first frame the canvas still has the camera from the scene, so a later change is
    // the finder's work.
    EXPECT_EQ(CanvasOf("Canvas")->worldCamera.Get(), CameraOf("Preset"));
    StepFrames(1);
    Camera* expected = std::string(c.expected).empty() ? nullptr : CameraOf(c.expected);
    EXPECT_EQ(CanvasOf("Canvas")->worldCamera.Get(), expected);
}

// The cases separate two kinds of miss: with no main camera, or a UICamera object lacking a
// camera, the canvas ends up with none, while with no UICamera object it keeps Preset. The names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFinder,
    ::testing::Values(
        FinderCase{"MainCamera", "MainCameraFinder",
                   R"({"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]})", "Main"},
        FinderCase{"NoMainCamera", "MainCameraFinder",
                   R"({"name": "Main", "components": [{"type": "Camera"}]})", ""},
        FinderCase{"UICamera", "UICameraFinder",
                   R"({"name": "UICamera", "components": [{"type": "Camera"}]})", "UICamera"},
        FinderCase{"UICameraObjectWithoutCamera", "UICameraFinder", R"({"name": "UICamera"})", ""},
        FinderCase{"NoUICameraObject", "UICameraFinder",
                   R"({"name": "Other", "components": [{"type": "Camera"}]})", "Preset"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraHelperTest, AFinderWithoutACanvasLogsAnError) {
    LoadSceneFromString(R"({"objects": [{"name": "A", "components": [{"type": "MainCameraFinder"}]},
                                        {"name": "B", "components": [{"type": "UICameraFinder"}]}]})");
    StepFrames(1);
    EXPECT_ERROR_LOG(*this, "MainCameraFinder on \"A\" needs a canvas on its object");
    EXPECT_ERROR_LOG(*this, "UICameraFinder on \"B\" needs a canvas on its object");
}

// A main camera whose stack already holds "Existing", and overlay cameras that add themselves.
std::string StackScene(const std::string& adders) {
    // The argument is one or more JSON objects separated by commas. It must not be empty, since
    // the template already puts a comma in front of it.
    return fmt::format(R"({{"objects": [
        {{"name": "Main", "tag": "MainCamera", "components": [{{"type": "Camera", "fields": {{"stack": [{{"ref": "existing"}}]}}}}]}},
        {{"id": "existing", "name": "Existing", "components": [{{"type": "Camera", "fields": {{"renderType": "overlay"}}}}]}},
        {}]}})",
                       adders);
}

// The name serves as id, name and camera reference, so the component adds the camera of its own
// object. Two adders in one scene need different names.
std::string Adder(const std::string& name, int index) {
    return fmt::format(R"({{"id": "{0}", "name": "{0}", "components": [
        {{"type": "Camera", "fields": {{"renderType": "overlay"}}}},
        {{"type": "AddToCameraStack", "fields": {{"camera": {{"ref": "{0}"}}, "stackIndex": {1}}}}}]}})",
                       name, index);
}

class StackIndex : public CameraHelperTest,
                   public ::testing::WithParamInterface<std::pair<int, std::vector<std::string>>> {};

TEST_P(StackIndex, AddToCameraStackInsertsAtItsIndex) {
    LoadSceneFromString(StackScene(Adder("UI", GetParam().first)));
    StepFrames(1);
    EXPECT_EQ(StackNames(), GetParam().second);
}

// The stack starts with one camera, so index 1 equals its size and appends, while index 0 pushes
// Existing back.
INSTANTIATE_TEST_SUITE_P(Cases, StackIndex,
                         ::testing::Values(std::pair{1, std::vector<std::string>{"Existing", "UI"}},
                                           std::pair{0, std::vector<std::string>{"UI", "Existing"}}));

// Existing alone becomes Earlier, Existing and then Later, Earlier, Existing: each insertion at 0
// goes in front of the one before.
TEST_F(CameraHelperTest, TheLaterOfTwoAddersAtOneIndexIsDrawnFirst) {
    LoadSceneFromString(StackScene(Adder("Earlier", 0) + ", " + Adder("Later", 0)));
    StepFrames(1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Later", "Earlier", "Existing"}));
}

TEST_F(CameraHelperTest, DestroyingAnAdderRemovesExactlyItsCamera) {
    // Index 2 is in range only because A has already been inserted and made the stack two long, so
    // A must come first in the scene.
    LoadSceneFromString(StackScene(Adder("A", 1) + ", " + Adder("B", 2)));
    StepFrames(1);
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Existing", "A", "B"}));
    // Only the component goes: its camera stays alive, so the removal is the adder's own work.
    Engine::Destroy(SceneObject::Find("A")->GetComponent<AddToCameraStack>());
    StepFrames(1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Existing", "B"}));
    EXPECT_NE(CameraOf("A"), nullptr);
}

TEST_F(CameraHelperTest, AnIndexBeyondTheStackLogsAnErrorAndAddsNothing) {
    LoadSceneFromString(R"({"objects": [
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"id": "ui", "name": "UI", "components": [{"type": "Camera"},
            {"type": "AddToCameraStack", "fields": {"camera": {"ref": "ui"}}}]}]})");
    StepFrames(1);
    // The scene leaves stackIndex out, so the 1 in the message is the component's default.
    EXPECT_ERROR_LOG(*this, "AddToCameraStack on \"UI\": stack index 1 is out of range for a stack of 0");
    EXPECT_TRUE(StackNames().empty());
    // Clears the expected error, so the last check covers the destruction alone: an adder that
    // added nothing must also go without an error.
    ClearLog();
    Engine::Destroy(SceneObject::Find("UI")->GetComponent<AddToCameraStack>());
    StepFrames(1);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(CameraHelperTest, AddToCameraStackWithoutAMainCameraLogsAnError) {
    LoadSceneFromString(R"({"objects": [{"id": "ui", "name": "UI", "components": [{"type": "Camera"},
        {"type": "AddToCameraStack", "fields": {"camera": {"ref": "ui"}, "stackIndex": 0}}]}]})");
    StepFrames(1);
    EXPECT_ERROR_LOG(*this, "AddToCameraStack on \"UI\": the scene has no main camera");
    // No expectation follows. Destroying the adder only has to get through the next frame with no
    // main camera to remove anything from.
    Engine::Destroy(SceneObject::Find("UI"));
    StepFrames(1);
}

// The scale rises for two seconds and falls for two. At 0.5 s it is 0.9 + 0.2 * 0.15625 = 0.93125,
// where a linear pulse would give 0.95. The samples at 1 s and 3 s both give the middle value, one
// on the way up and one on the way down.
TEST_F(CameraHelperTest, ScalePingPongPulsesEveryFourSecondsWithEasedEnds) {
    LoadSceneFromString(
        R"({"objects": [{"id": "button", "name": "Button", "components": [{"type": "RectTransform"},
        {"type": "UniformScalePingPong", "fields": {"objectToScale": {"ref": "button"}, "minScale": 0.9, "maxScale": 1.1}}]}]})");
    const Engine::Transform& transform = SceneObject::Find("Button")->GetTransform();
    // At 0.5 s: p = 0.25, smooth step 0.15625.
    const std::vector<std::pair<double, float>> cases = {{0.5, 0.93125f}, {1, 1.0f}, {2, 1.1f},
                                                         {3, 1.0f},       {4, 0.9f}, {6, 1.1f}};
    double now = 0;
    for (const auto& [seconds, scale] : cases) {
        SCOPED_TRACE(seconds);
        // The table holds times since the start, so each step covers only the difference from the
        // previous entry: 0.5, 0.5, 1, 1, 1 and 2 seconds.
        StepSeconds(seconds - now);
        now = seconds;
        // Frames of 1/64 s add up without rounding in binary, so the sampled times are met
        // exactly.
        ASSERT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), seconds);
        EXPECT_NEAR(transform.LocalScale().x, scale, 1e-6);
        EXPECT_EQ(transform.LocalScale().x, transform.LocalScale().y);
        EXPECT_EQ(transform.LocalScale().x, transform.LocalScale().z);
    }
}

struct VersionCase {
    const char* name;
    // JSON of the label components, ending in a comma because VersionNumber follows in the same
    // list.
    const char* labels;
    const char* text;
    const char* richText;
};

class VersionLabel : public CameraHelperTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLabel, ShowsTheBuildVersionOnThePlainLabelFirst) {
    const VersionCase& c = GetParam();
    GetDevice().appVersion = "2.4.1";
    LoadSceneFromString(fmt::format(
        R"({{"objects": [{{"name": "Version", "components": [{}{{"type": "VersionNumber"}}]}}]}})",
        c.labels));
    StepFrames(1);
    SceneObject* label = SceneObject::Find("Version");
    // A label is compared only if the scene has it; the empty text in a case's other column is
    // then never read.
    if (auto* text = label->GetComponent<Engine::UI::Text>()) {
        EXPECT_EQ(text->text, c.text);
    }
    if (auto* richText = label->GetComponent<Engine::UI::RichText>()) {
        EXPECT_EQ(richText->text, c.richText);
    }
    EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

// In BothLabels the rich text is listed first, yet the plain label gets the version and the rich
// one keeps its own text. The choice therefore goes by the type of label and not by component
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionLabel,
    ::testing::Values(VersionCase{"PlainLabel", R"({"type": "Text"}, )", "v2.4.1", ""},
                      VersionCase{"RichTextLabel", R"({"type": "RichText"}, )", "", "v2.4.1"},
                      VersionCase{"BothLabels",
                                  R"({"type": "RichText", "fields": {"text": "rich"}}, {"type": "Text"}, )",
                                  "v2.4.1", "rich"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraHelperTest, AVersionLabelWithoutALabelLogsAnError) {
    LoadSceneFromString(R"({"objects": [{"name": "Version", "components": [{"type": "VersionNumber"}]}]})");
    StepFrames(1);
    EXPECT_ERROR_LOG(*this, "VersionNumber on \"Version\" has no text label to show the version on");
}

} // namespace
} // namespace Morvane::Testing
