/*
 * Builds the shell scene as JSON text, loads it, and reads the visible state of its views back for
 * the tests. ViewJson fixes the object layout that the static readers rely on, so the names
 * "UICanvas" and "ViewContent" must stay the same in both places. LoadShell stops before the first
 * frame, while OpenLandingScreen goes on until the landing screen is current. Both clear the log
 * last, so a test sees only the hooks it causes itself.
 */
#include "Tests/Runtime/UI/Views/ShellWorld.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/General/Rendering/AddToCameraStack.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/MainCameraFinder.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/UICameraFinder.h"
#include "Runtime/UI/UniformScalePingPong.h"
#include "Runtime/UI/VersionNumber.h"
#include "Runtime/UI/Views/ViewColourScan.h"
#include "Runtime/UI/Views/ViewLandingPage.h"
#include "Runtime/UI/Views/ViewLoading.h"
#include "Runtime/UI/Views/ViewScanQRCode.h"
#include "Tests/Runtime/UI/Views/RecordingView.h"

#include "Runtime/RuntimeTypes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Morvane::Testing {

using namespace Morvane::Base::UI;

// The runtime types go first because RecordingView names UIView as its base.
void RegisterShellTypes() {
    Morvane::RegisterRuntimeTypes();
    RecordingView::RegisterType();
}

// The doubled braces are fmt escapes for literal JSON braces. The text of `stretched` is passed in
// as an argument, so its own braces stay single.
std::string ViewJson(const std::string& id, const std::string& name, const std::string& type) {
    // Anchors from 0 to 1 with a zero size delta make the rectangle as large as its parent, which
    // gives SlideWidth a real width to report.
    constexpr const char* stretched =
        R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";
    return fmt::format(R"({{"id": "{0}", "name": "{1}",
        "components": [{{"type": "{2}"}}, {{"type": "CanvasGroup"}}],
        "children": [{{"name": "UICanvas", "components": [{3}, {{"type": "Canvas"}}],
                      "children": [{{"name": "ViewContent", "components": [{3}]}}]}}]}})",
                       id, name, type, stretched);
}

ShellWorld::ShellWorld() {
    RegisterShellTypes();
}

// An empty string selects the default links. Each "ref" must equal an id given to ViewJson below;
// a field left out of a replacement stays unlinked although its screen is still in the scene.
ViewController& ShellWorld::LoadShell(const std::string& controllerFields) {
    std::string fields = controllerFields.empty() ? R"({"viewLandingPage": {"ref": "landing"},
        "viewScanQRCode": {"ref": "scan"}, "viewColourScan": {"ref": "colour"},
        "viewloadingOverlay": {"ref": "loading"}})"
                                                  : controllerFields;
    std::string json = fmt::format(
        R"({{"objects": [{{"name": "ViewController", "components": [{{"type": "ViewController", "fields": {0}}}]}},
            {1}, {2}, {3}, {4}]}})",
        fields, ViewJson("landing", "Landing", "RecordingView"), ViewJson("scan", "Scan", "RecordingView"),
        ViewJson("colour", "Colour", "RecordingView"), ViewJson("loading", "Loading", "ViewLoading"));
    LoadSceneFromString(json, "Shell");
    ClearLog();
    return Controller();
}

ViewController& ShellWorld::OpenLandingScreen() {
    ViewController& controller = LoadShell();
    // Start-up has to run before the switch, since its first frame hides the screens.
    StepFrames(1);
    controller.ToViewLandingPage();
    controller.HideViewLoadingOverlay();
    // The switch to the landing screen waits 0.1 s, so 0.2 s is enough for it to finish.
    StepSeconds(0.2);
    ClearLog();
    return controller;
}

// Looks only at root objects, across all loaded scenes, and returns the first with this name that
// carries a view. A missing view throws, which makes a misspelt name fail the test at once.
UIView& ShellWorld::View(const std::string& name) {
    for (Engine::Scene* scene : World().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() == name) {
                if (auto* view = root->GetComponent<UIView>()) {
                    return *view;
                }
            }
        }
    }
    throw std::runtime_error("no view named " + name);
}

ViewController& ShellWorld::Controller() const {
    if (!ViewController::instance) {
        throw std::runtime_error("no view controller");
    }
    return *ViewController::instance;
}

float ShellWorld::Alpha(const UIView& view) {
    return view.GetComponent<Engine::UI::CanvasGroup>()->alpha;
}

bool ShellWorld::CanvasOn(const UIView& view) {
    return view.GetSceneObject().FindChild("UICanvas")->GetComponent<Engine::UI::Canvas>()->Enabled();
}

// The position is relative to the canvas: 0 is at rest, and plus or minus SlideWidth is just
// outside the right or left edge.
float ShellWorld::ContentX(const UIView& view) {
    return view.GetSceneObject().FindPath("UICanvas/ViewContent")->GetTransform().LocalPosition().x;
}

float ShellWorld::SlideWidth(const UIView& view) {
    return view.GetSceneObject()
        .FindChild("UICanvas")
        ->GetComponent<Engine::UI::RectTransform>()
        ->GetRect()
        .width;
}

std::vector<std::string> ShellWorld::Hooks() const {
    std::vector<std::string> hooks;
    for (const std::string& line : LogLines(Engine::LogLevel::Info)) {
        // Matching at the start of the line keeps "disappear Scan" from also counting as "appear
        // ", so a line is added at most once.
        for (const char* prefix : {"appear ", "disappear ", "enable ", "disable "}) {
            if (line.starts_with(prefix)) {
                hooks.push_back(line);
            }
        }
    }
    return hooks;
}

} // namespace Morvane::Testing
