/*
 * Builds the scene that the activity screen's tests run on and gives short ways to reach its
 * parts. The constructor registers the component types, LoadMainScene turns the JSON into objects
 * and keeps the screen it finds, and the lookups by path start from that screen. A test therefore
 * loads the scene before it uses Panel, Active, Label or GameOver; Object and AddController do not
 * depend on `screen`.
 */
#pragma once

#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/ARFaceManager.h"
#include "Engine/AR/ARSession.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "Runtime/Games/AudioManager.h"
#include "Runtime/Games/EndlessRunner/EnableRandomObject.h"
#include "Runtime/Games/FaceTracking/FaceTrackingController.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/Games/GameOverWindow.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/MovingButton.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewColourScan.h"
#include "Runtime/UI/Views/ViewController.h"
#include "Runtime/UI/Views/ViewLoading.h"
#include "Tests/Fixtures/TestWorld.h"

#include <string>

namespace Morvane::Testing {

// The main scene's part that the activities use: the activity screen with its panels, countdown,
// game-over window and face manager ("Faces"), the AR session and the AR camera (tag "ARCamera").
//   ViewColourScan (ViewColourScan, CanvasGroup)
//     UICanvas/ViewContent
//     ColouringUI / CharacterControls, ActionButton
//     TutorialUI, CharacterControlUI, ButtonsRoot, PictureFrame (inactive)
//     CounterParent / CounterLabel (Text)
//     GameOver (GameOverWindow) / GameOverPanel (inactive) / GreatJob, YourScore, Score (Text)
//     Faces (ARFaceManager)
class ActivityScreenWorld : public TestWorld {
public:
    // Scene text names components by type, so the types have to be registered before a scene that
    // uses them is loaded.
    ActivityScreenWorld() {
        Base::UI::UIView::RegisterType();
        Base::UI::MovingButton::RegisterType();
        Base::UI::CanvasUpdater::RegisterType();
        Base::UI::ViewController::RegisterType();
        Base::UI::ViewLoading::RegisterType();
        Base::UI::ViewColourScan::RegisterType();
        Base::Games::GameController::RegisterType();
        ::GameOverWindow::RegisterType();
        ::AudioManager::RegisterType();
        ::FaceTrackingController::RegisterType();
        ::EnableRandomObject::RegisterType();
    }

    // `extraObjects`: more root objects, as JSON text with a leading comma.
    void LoadMainScene(const std::string& extraObjects = "") {
        // A `ref` names the `id` of an object in the text and may come before it: "colouring" is
        // used in the screen's fields and defined among the children below. `extraObjects` goes in
        // just before the bracket that closes the root list, which is why it has to bring its own
        // comma; with the empty default the text is valid as it stands.
        LoadSceneFromString(R"({"objects": [
            {"name": "AR Session", "components": [{"type": "ARSession"}]},
            {"name": "AR Camera", "tag": "ARCamera", "components": [{"type": "ARCameraManager"}]},
            {"id": "screen", "name": "ViewColourScan", "components": [
                {"type": "ViewColourScan", "fields": {
                    "colouringUI": {"ref": "colouring"}, "tutorialUI": {"ref": "tutorial"},
                    "gameOverUI": {"ref": "gameOver"}, "characterControlUI": {"ref": "characterControl"},
                    "colouringCharacterControls": {"ref": "controls"},
                    "colouringActionButton": {"ref": "action"}, "buttonsRoot": {"ref": "buttons"},
                    "pictureFrame": {"ref": "frame"}, "counterLabel": {"ref": "label"},
                    "counterParent": {"ref": "counter"}, "faceManager": {"ref": "faces"}}},
                {"type": "CanvasGroup"}],
             "children": [
                {"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
                 "children": [{"name": "ViewContent"}]},
                {"id": "colouring", "name": "ColouringUI", "children": [
                    {"id": "controls", "name": "CharacterControls"}, {"id": "action", "name": "ActionButton"}]},
                {"id": "tutorial", "name": "TutorialUI"},
                {"id": "characterControl", "name": "CharacterControlUI"},
                {"id": "buttons", "name": "ButtonsRoot"},
                {"id": "frame", "name": "PictureFrame", "active": false},
                {"id": "counter", "name": "CounterParent", "children": [
                    {"id": "label", "name": "CounterLabel", "components": [{"type": "Text"}]}]},
                {"id": "gameOver", "name": "GameOver", "components": [{"type": "GameOverWindow", "fields": {
                    "gameOverWindow": {"ref": "panel"}, "scoreText": {"ref": "score"},
                    "greatJobText": {"ref": "greatJob"}, "yourScoreText": {"ref": "yourScore"}}}],
                 "children": [{"id": "panel", "name": "GameOverPanel", "active": false, "children": [
                    {"id": "greatJob", "name": "GreatJob", "components": [{"type": "Text"}]},
                    {"id": "yourScore", "name": "YourScore", "components": [{"type": "Text"}]},
                    {"id": "score", "name": "Score", "components": [{"type": "Text"}]}]}]},
                {"id": "faces", "name": "Faces", "components": [{"type": "ARFaceManager"}]}]})" +
                                extraObjects + "]}",
                            "MainScene");
        // The screen has registered itself by the time the load returns, so it can be fetched
        // before the first frame. The pointer is taken anew at each load, since one from an
        // earlier scene may no longer be valid.
        screen = Base::UI::ViewColourScan::instance.Get();
        StepFrames(1);
    }

    // A campaign's controller, created as its content is instantiated.
    Base::Games::GameController& AddController(GameType type, bool useCharacterControls = false) {
        // The component is created first and its fields are filled in afterwards, so whatever it
        // does on creation works with default values. No frame is stepped in between, so a screen
        // that is waiting for a controller sees the finished values.
        auto& controller = TestScene().CreateObject("Content").AddComponent<Base::Games::GameController>();
        controller.gameType = type;
        controller.useCharacterControls = useCharacterControls;
        // Pure red and pure blue, so that a label shows which of the two colours it was given.
        controller.primaryColour = {1, 0, 0, 1};
        controller.secondaryColour = {0, 0, 1, 1};
        return controller;
    }

    // Searches by name among active objects and does not need `screen`, so it also reaches objects
    // outside the screen's hierarchy. A miss throws with the name instead of handing back null.
    static Engine::SceneObject& Object(const std::string& name) {
        Engine::SceneObject* found = Engine::SceneObject::Find(name);
        if (!found) {
            throw std::runtime_error("no active object " + name);
        }
        return *found;
    }
    // The path is relative to the screen's object, as in "GameOver/GameOverPanel/Score", and
    // inactive objects are found too.
    Engine::SceneObject& Panel(const std::string& path) const {
        Engine::SceneObject* found = screen->GetSceneObject().FindPath(path);
        if (!found) {
            throw std::runtime_error("no panel " + path);
        }
        return *found;
    }
    // Reads the object's own flag and not that of its parents: CharacterControls can still count
    // as active while ColouringUI around it is off.
    bool Active(const std::string& path) const { return Panel(path).ActiveSelf(); }
    Engine::UI::Text& Label(const std::string& path) const {
        return *Panel(path).GetComponent<Engine::UI::Text>();
    }
    GameOverWindow& GameOver() const { return *Panel("GameOver").GetComponent<GameOverWindow>(); }
    Engine::ScreenOrientation Orientation() { return GetDevice().RequestedOrientation(); }

    // Belongs to the scene; null until the first load.
    Base::UI::ViewColourScan* screen = nullptr;
};

} // namespace Morvane::Testing
