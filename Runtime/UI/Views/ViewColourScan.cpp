/*
 * Fits one reusable screen to whichever AR activity is running. Each appearance starts a routine
 * that waits for the static GameController reference, then switches panels and orientation by the
 * controller's gameType; disappearing closes the game-over window and the tutorial and returns to
 * landscape. The button handlers look up the controller or its managers at each press rather than
 * caching them, since a press can come while none exists.
 */
#include "Runtime/UI/Views/ViewColourScan.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Colouring/PaintManager.h"
#include "Runtime/Games/GameController.h"
#include "Runtime/Games/GameOverWindow.h"
#include "Runtime/General/Content/BaseCollectionManager.h"
#include "Runtime/Services/Finale.h"

#include <fmt/format.h>

namespace Morvane::Base::UI {

using Engine::Ref;
using Engine::SceneObject;
using Games::GameController;

namespace {

// The screen's panels come from the main scene; one that a scene leaves out has nothing to show or hide.
void SetActive(const Ref<SceneObject>& object, bool active) {
    // Testing the reference here lets callers pass unassigned panels without a check of their own.
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

// The first component to get here owns the static reference. A later one has already run the base
// setup, then destroys only itself, not its scene object, and returns before it could replace the
// owner.
void ViewColourScan::OnCreate() {
    UIView::OnCreate();
    if (instance && instance.Get() != this) {
        Engine::Destroy(*this);
        return;
    }
    instance = this;
}

// Listeners run before the layout routine is started. The wait is repeated on each appearance
// because the activity type is read afresh from the controller of that moment.
void ViewColourScan::ViewWillAppear() {
    UIView::ViewWillAppear();
    onAppearEvents.Invoke();
    StartRoutine(WaitForGameController());
}

void ViewColourScan::ViewWillDisappear() {
    UIView::ViewWillDisappear();
    onDisappearEvents.Invoke();
    if (gameOverUI) {
        gameOverUI->HideGameOver();
    }
    // The runner and face-tracking layouts request portrait, so leaving the screen disallows
    // portrait auto-rotation and then asks for landscape again, whichever activity ran.
    SetActive(tutorialUI, false);
    Engine::Device& device = Engine::Runtime::Current().GetDevice();
    device.SetAutoRotationAllowed(Engine::ScreenOrientation::Portrait, false);
    device.RequestOrientation(Engine::ScreenOrientation::LandscapeLeft);
}

Engine::Routine ViewColourScan::WaitForGameController() {
    while (!GameController::instance) {
        co_await Engine::NextFrame{};
    }
    // Panels left on by an earlier activity are cleared first, so each case below only has to turn
    // on what it needs. Nothing is awaited after the loop, so the controller found there is used
    // within the same step.
    SetActive(colouringUI, false);
    SetActive(tutorialUI, false);
    SetActive(characterControlUI, false);
    const GameController& controller = *GameController::instance;
    Engine::Device& device = Engine::Runtime::Current().GetDevice();
    switch (controller.gameType) {
    case GameType::arColouring:
        // The action button is the default and the flag swaps it for the character controls: with
        // useCharacterControls true, the controls end up on and the button off, never both.
        SetActive(colouringUI, true);
        SetActive(colouringCharacterControls, false);
        SetActive(colouringActionButton, true);
        if (controller.useCharacterControls) {
            SetActive(colouringCharacterControls, true);
            SetActive(colouringActionButton, false);
        }
        break;
    case GameType::endlessRunner:
        SetActive(tutorialUI, true);
        device.RequestOrientation(Engine::ScreenOrientation::Portrait);
        break;
    case GameType::faceTracking:
        SetActive(colouringUI, true);
        device.RequestOrientation(Engine::ScreenOrientation::Portrait);
        break;
    case GameType::factGather:
        // The flag is passed straight through, so with it false this activity shows none of the
        // three panels.
        SetActive(characterControlUI, controller.useCharacterControls);
        break;
    case GameType::basicCollection:
        SetActive(colouringUI, true);
        SetActive(colouringCharacterControls, false);
        SetActive(colouringActionButton, true);
        break;
    }
    if (gameOverUI) {
        gameOverUI->Setup();
    }
}

void ViewColourScan::ResetButton() {
    if (PaintManager* paintManager = GameController::paintManager.Get()) {
        paintManager->Reset();
    }
}

void ViewColourScan::Action() {
    GameController* controller = GameController::instance.Get();
    if (!controller) {
        Engine::Log::Error("ViewColourScan: Action found no GameController");
        return;
    }
    // The collection branch returns even when its manager is absent, so a collection campaign
    // never starts the finale from this button. For other types a press without a finale does
    // nothing and logs nothing.
    if (controller->gameType == GameType::basicCollection) {
        if (BaseCollectionManager* collection = GameController::collectionManager.Get()) {
            collection->Action();
        } else {
            Engine::Log::Error("ViewColourScan: Action found no collection manager");
        }
        return;
    }
    if (Finale* finale = Finale::instance.Get()) {
        finale->StartFinale();
    }
}

void ViewColourScan::CloseTutorial() {
    GameController* controller = GameController::instance.Get();
    if (!controller) {
        Engine::Log::Error("ViewColourScan: CloseTutorial found no GameController");
        return;
    }
    // The controller is told before the panel goes away. Without a controller the method has
    // already returned, and the panel stays as it was.
    controller->TutorialClosed();
    SetActive(tutorialUI, false);
}

void ViewColourScan::ShowUI(Ref<SceneObject> ui, bool show) {
    SetActive(ui, show);
}

void ViewColourScan::ShowScreenshotFrame(bool show) {
    // The two are always set to opposite states: true hides the buttons and shows the frame, false
    // reverses both.
    SetActive(buttonsRoot, !show);
    SetActive(pictureFrame, show);
}

void ViewColourScan::ShowGameOverUI(int score) {
    gameOverUI->ShowGameOver(score);
}

void ViewColourScan::ShowCounter(float value) {
    // The shortest text that reads back as the same number: 3 shows as "3", 2.5 as "2.5".
    counterLabel->text = fmt::format("{}", value);
}

// The overload is picked by argument type, so pass exactly a float or a bool: an int or a double
// converts equally well to both and does not compile.
void ViewColourScan::ShowCounter(bool show) {
    counterParent->SetActive(show);
}

// ShowUI and the two ShowCounter overloads have no entry here. Registering a ShowCounter would
// need a cast to choose the overload.
void ViewColourScan::RegisterType() {
    Engine::TypeRegistry::Instance()
        .Register<ViewColourScan>("ViewColourScan")
        .Base<UIView>()
        .Field("colouringUI", &ViewColourScan::colouringUI)
        .Field("tutorialUI", &ViewColourScan::tutorialUI)
        .Field("gameOverUI", &ViewColourScan::gameOverUI)
        .Field("characterControlUI", &ViewColourScan::characterControlUI)
        .Field("colouringCharacterControls", &ViewColourScan::colouringCharacterControls)
        .Field("colouringActionButton", &ViewColourScan::colouringActionButton)
        .Field("buttonsRoot", &ViewColourScan::buttonsRoot)
        .Field("pictureFrame", &ViewColourScan::pictureFrame)
        .Field("onAppearEvents", &ViewColourScan::onAppearEvents)
        .Field("onDisappearEvents", &ViewColourScan::onDisappearEvents)
        .Field("counterLabel", &ViewColourScan::counterLabel)
        .Field("counterParent", &ViewColourScan::counterParent)
        .Field("faceManager", &ViewColourScan::faceManager)
        .Op("ResetButton", &ViewColourScan::ResetButton)
        .Op("Action", &ViewColourScan::Action)
        .Op("CloseTutorial", &ViewColourScan::CloseTutorial)
        .Op("ShowScreenshotFrame", &ViewColourScan::ShowScreenshotFrame)
        .Op("ShowGameOverUI", &ViewColourScan::ShowGameOverUI);
}

} // namespace Morvane::Base::UI
