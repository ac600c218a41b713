#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Routines/Routine.h"
#include "Runtime/UI/AnimationDirection.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine::UI

namespace Morvane::Base::UI {

class CanvasUpdater;
class MovingButton;

// Base of every full-screen view. The view's root object carries this component and a canvas group;
// its child "UICanvas" holds the sliding content "ViewContent". A hidden view keeps its object active:
// its canvases are disabled and its canvas group is transparent.
class UIView : public Engine::Component {
public:
    UIView();

    bool augmentedRealityOn = false;
    // Descriptive link only; nothing reads or writes it.
    Engine::Ref<UIView> previousView;
    Engine::Ref<Engine::UI::Text> storeText;
    // Dimming layer behind the pop-ups: active exactly while one of popUpObjects is visible.
    Engine::Ref<Engine::SceneObject> tint;
    // Buttons that pop in, in this order, each time the view is shown.
    std::vector<Engine::Ref<Engine::SceneObject>> allButtons;
    bool showMovingButtons = false;
    // Buttons that slide in and out, in this order.
    std::vector<Engine::Ref<MovingButton>> movingButtons;
    bool buttonsShowingComplete = false;
    // True while ShowInstruction runs; the tap-screen operations then leave the buttons alone.
    bool instructionVisible = false;
    Engine::Ref<Engine::UI::Image> instruction;
    bool screenTap;
    std::vector<Engine::Ref<Engine::SceneObject>> popUpObjects;

    // Hooks run by every show and every hide.
    virtual void ViewWillAppear();
    virtual void ViewWillDisappear();

    virtual void Show();
    // Slides the content in from the right (`right`) or from the left (`left`) in 0.33 s.
    virtual void ShowAnimated(AnimationDirection sourceDirection);
    virtual void Hide();
    // Slides the content out, to the left for `right`, and hides the view 0.33 s later unless the view
    // is shown again before then.
    virtual void HideAnimated(AnimationDirection getAwayDirection);
    virtual void FadeIn(float fadeTime);
    virtual void FadeOut(float fadeTime);

    // Runs when a button's pop-in has completed.
    virtual void OnButtonAppear(Engine::Ref<Engine::SceneObject> button);
    virtual void TapScreenAppear();
    virtual void TapScreenDisappear();
    virtual void ReturnToPreviousView();
    virtual void ReturnToMainView();

    // Shows or hides `popup` 0.1 s from now; the tint then follows the view's pop-ups.
    void PopUp(bool show, Engine::Ref<Engine::SceneObject> popup);
    void PopUpOn(Engine::Ref<Engine::SceneObject> popup);
    void PopUpOff(Engine::Ref<Engine::SceneObject> popup);

    // Fades the instruction image in and out, then brings the moving buttons in. Run it on the view.
    Engine::Routine ShowInstruction();
    // Loads `scene` in place of the loaded scenes; loadingDone is false until it is active.
    Engine::Routine LoadSceneBackground(std::string scene);
    void LoadingDone();

    // Shrinks the pop-in buttons and grows them again one after another.
    void AnimateButtonsAppearance();
    // From the next frame, moves the moving buttons in (`show`) or out. The times are not used.
    Engine::Routine ShowButtons(bool show, float enterTime, float exitTime);
    // Moves each active moving button to its in (out) anchor, `time` seconds apart.
    Engine::Routine MoveButtonsIn(float time);
    Engine::Routine MoveButtonsOut(float time);
    void UpdateSafeAreas();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void SetScreenOrientation();
    // The step every show shares: opaque, interactive, hook, canvases on.
    virtual void ShowBase();
    bool IsPopupVisible() const;

    // Waits at least one frame, until LoadingDone, a show or a background scene load. The arguments are
    // not used.
    virtual Engine::Routine LoadingPopUpWaitUntilReady(std::string function, bool autoHideLoading);
    virtual Engine::Routine LoadingPopUp();

private:
    // A fade's per-step callback: only fully opaque or fully transparent ever shows.
    void AnimateAlpha(float newValue);
    Engine::Routine PopUpWait(bool show, Engine::Ref<Engine::SceneObject> popup);
    void Instruction(float from, float to);
    void UpdateInstructionAlpha(float newValue);
    Engine::Routine DelayButtonsAnimation();
    // What the name "Hide" reaches, as the slide-out's delayed call: it is skipped when the view has been
    // shown since that slide-out, and is Hide otherwise (also when no slide-out is pending).
    void ScheduledHide();

    void PlaceContentAtOrigin(Engine::SceneObject& content);
    void SetAlpha(float alpha);
    void SetCanvasesEnabled(bool enabled);
    float SlideWidth() const;

    std::vector<Engine::Ref<Engine::UI::Canvas>> canvases;
    std::vector<Engine::Ref<CanvasUpdater>> canvasUpdaters;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> mainCanvas;
    Engine::Ref<Engine::SceneObject> viewContent;
    Engine::Ref<Engine::UI::Text> modelText;
    bool loadingDone = false;
    Engine::Vector3 invisibleScale;
    Engine::Vector3 visibleScale;

    // Counts shows; each pending slide-out hide remembers the count it was scheduled at, so that a show
    // in between keeps the view up.
    std::uint64_t showCount = 0;
    std::deque<std::uint64_t> pendingSlideOutHides;
};

} // namespace Morvane::Base::UI
