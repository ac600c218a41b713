#pragma once

#include "Engine/AR/ARFaceManager.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Routines/Routine.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/UIView.h"

class GameOverWindow;

namespace Morvane::Base::UI {

// The screen shown while a campaign's AR activity runs. Each time it appears it waits for the campaign's
// GameController and lays out the panels of its activity type; it forwards its buttons to the
// activities, shows their countdown, hosts the game-over window and the screenshot frame, and holds the
// scene's face manager for face tracking.
class ViewColourScan : public UIView {
public:
    static inline Engine::Ref<ViewColourScan> instance;

    // The colouring panel, also used by the face-tracking and collection activities.
    Engine::Ref<Engine::SceneObject> colouringUI;
    // The runner's tutorial panel.
    Engine::Ref<Engine::SceneObject> tutorialUI;
    Engine::Ref<GameOverWindow> gameOverUI;
    // The fact-gathering activity's character controls.
    Engine::Ref<Engine::SceneObject> characterControlUI;
    // Inside the colouring panel: the character controls, or else the action button.
    Engine::Ref<Engine::SceneObject> colouringCharacterControls;
    Engine::Ref<Engine::SceneObject> colouringActionButton;
    Engine::Ref<Engine::SceneObject> buttonsRoot;
    // Shown in place of the buttons while a screenshot is composed.
    Engine::Ref<Engine::SceneObject> pictureFrame;
    Engine::EventList<> onAppearEvents;
    Engine::EventList<> onDisappearEvents;
    Engine::Ref<Engine::UI::Text> counterLabel;
    Engine::Ref<Engine::SceneObject> counterParent;
    Engine::Ref<Engine::ARFaceManager> faceManager;

    static Engine::Ref<ViewColourScan>& Instance() { return instance; }
    const Engine::Ref<Engine::SceneObject>& ColouringUI() const { return colouringUI; }
    const Engine::Ref<Engine::SceneObject>& TutorialUI() const { return tutorialUI; }
    const Engine::Ref<GameOverWindow>& GameOverUI() const { return gameOverUI; }
    const Engine::Ref<Engine::SceneObject>& CharacterControlUI() const { return characterControlUI; }

    void ViewWillAppear() override;
    void ViewWillDisappear() override;

    void ResetButton();
    // The collection's action for a collection campaign, otherwise the finale show when there is one.
    void Action();
    void CloseTutorial();
    void ShowUI(Engine::Ref<Engine::SceneObject> ui, bool show);
    void ShowScreenshotFrame(bool show);
    void ShowGameOverUI(int score);

    // The countdown number, without a decimal part when it is whole.
    void ShowCounter(float value);
    void ShowCounter(bool show);

    static void RegisterType();

protected:
    void OnCreate() override;

private:
    // Waits frame by frame for a live GameController, then lays out the panels of its activity type.
    Engine::Routine WaitForGameController();
};

} // namespace Morvane::Base::UI
