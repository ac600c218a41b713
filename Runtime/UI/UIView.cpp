/*
 * Shows and hides one view, at once, by sliding or by fading, and runs its buttons, pop-ups,
 * instruction and background loading. OnCreate collects the canvases and content that showing and
 * hiding work on; OnStart then gives each canvas an updater that calls back on a resize. Each way
 * of showing raises showCount and goes through ViewWillAppear. That count ties a delayed hide to
 * the showing it was meant for. Tweens and timers reach methods here through the names given in
 * RegisterType.
 */
#include "Runtime/UI/UIView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/CanvasUpdater.h"
#include "Runtime/UI/MovingButton.h"

namespace Morvane::Base::UI {

using Engine::Ref;
using Engine::Routine;
using Engine::SceneObject;

namespace {
constexpr float slideTime = 0.33f;
constexpr double popUpDelay = 0.1;
constexpr double buttonPopInInterval = 0.1;
// Longer than the interval between buttons, so the pop-ins overlap: three buttons start at 0.1,
// 0.2 and 0.3 seconds and the last one ends at 1.6.
constexpr float buttonPopInTime = 1.3f;
constexpr double instructionShownTime = 5;
constexpr double instructionFadedTime = 0.5;
constexpr double buttonsComingInTime = 1;
constexpr float instructionFadeTime = 1;

// Checks the object, each parent below the root and the root itself, and ignores what lies above
// the root. The object must be the root or sit beneath it, because the walk ends only there.
bool ActiveUpTo(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o != &root; o = o->Parent()) {
        if (!o->ActiveSelf()) {
            return false;
        }
    }
    return root.ActiveSelf();
}
} // namespace

UIView::UIView() : screenTap(true), invisibleScale{0.01f, 0.01f, 0.01f}, visibleScale{1, 1, 1} {}

void UIView::OnCreate() {
    SceneObject& root = GetSceneObject();
    canvases.clear();
    // While the view is being created its children are not marked active in the hierarchy yet, so each
    // canvas's own flags are read up to the root.
    for (Engine::UI::Canvas* canvas : root.GetComponentsInChildren<Engine::UI::Canvas>(true)) {
        // A canvas that is switched off at this moment stays out of the list, so it gets no
        // updater and SetCanvasesEnabled passes it by.
        if (ActiveUpTo(canvas->GetSceneObject(), root)) {
            canvases.emplace_back(canvas);
        }
    }
    canvasUpdaters.clear();
    canvasGroup = root.GetComponent<Engine::UI::CanvasGroup>();
    // Sliding needs both of these children: the canvas gives the width and the content is what
    // moves.
    mainCanvas = root.FindChild("UICanvas");
    viewContent = mainCanvas ? mainCanvas->FindChild("ViewContent") : nullptr;
}

void UIView::OnStart() {
    for (const Ref<Engine::UI::Canvas>& canvas : canvases) {
        if (!canvas) {
            continue;
        }
        // Updaters exist only from here on, so a view shown before its start finds an empty list
        // in ViewWillAppear and skips the resize handling.
        auto& updater = canvas->GetSceneObject().AddComponent<CanvasUpdater>();
        canvasUpdaters.emplace_back(&updater);
        updater.parentUIView = this;
    }
}

void UIView::ViewWillAppear() {
    // Also ends a LoadingPopUpWaitUntilReady that is still waiting.
    loadingDone = true;
    AnimateButtonsAppearance();
    for (const Ref<CanvasUpdater>& updater : canvasUpdaters) {
        if (updater) {
            // The resize handling is run without a resize, to bring the moving buttons in and fit
            // the safe areas to the current screen.
            updater->OnRectTransformDimensionsChange();
        }
    }
}

void UIView::ViewWillDisappear() {}

void UIView::SetScreenOrientation() {
    Engine::Runtime::Current().GetDevice().RequestOrientation(augmentedRealityOn
                                                                  ? Engine::ScreenOrientation::AutoRotation
                                                                  : Engine::ScreenOrientation::LandscapeLeft);
}

void UIView::Show() {
    Ref<SceneObject> content = mainCanvas->FindChild("ViewContent");
    // Done before the view becomes visible, since an earlier slide-out leaves the content a full
    // width to the side.
    PlaceContentAtOrigin(*content);
    ShowBase();
}

void UIView::ShowBase() {
    // Makes any hide still pending from an earlier slide-out out of date; see ScheduledHide.
    ++showCount;
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        // Input is switched back on here because a fade-out leaves the group not interactable and
        // not blocking raycasts.
        canvasGroup->blocksRaycasts = true;
        canvasGroup->interactable = true;
    }
    ViewWillAppear();
    SetAlpha(1);
    SetCanvasesEnabled(true);
    Engine::UI::Canvas::ForceUpdateCanvases();
}

void UIView::Hide() {
    ViewWillDisappear();
    SetAlpha(0);
    SetCanvasesEnabled(false);
}

// Runs when the name "Hide" is invoked, as HideAnimated does after its slide. Each slide-out
// queued the showCount of its time, and since the delays are equal the calls come in the same
// order as the queue. For example, a slide-out at count 3 queues 3; showing the view again makes
// the count 4; the late call takes 3, sees the difference and leaves the view up. With an empty
// queue the view is simply hidden.
void UIView::ScheduledHide() {
    if (!pendingSlideOutHides.empty()) {
        std::uint64_t scheduledAt = pendingSlideOutHides.front();
        pendingSlideOutHides.pop_front();
        if (scheduledAt != showCount) {
            // Shown again since the slide-out: the view is current again and stays up.
            return;
        }
    }
    Hide();
}

void UIView::ShowAnimated(AnimationDirection sourceDirection) {
    ShowBase();
    float w = SlideWidth();
    Engine::Vector3 canvasPosition = mainCanvas->GetTransform().LocalPosition();
    // For a width of 1920, `right` starts the content at 1920 and `left` at -1920; both slide to
    // 0.
    viewContent->GetTransform().SetLocalPosition(
        {sourceDirection == AnimationDirection::right ? w : -w, canvasPosition.y, canvasPosition.z});
    Engine::Tween::MoveTo(*viewContent, {{"x", 0}, {"time", slideTime}, {"islocal", true}});
}

void UIView::HideAnimated(AnimationDirection getAwayDirection) {
    // The view has to stay visible while it slides; the hide comes only after the slide time.
    SetAlpha(1);
    SetCanvasesEnabled(true);
    Engine::Transform& canvasTransform = mainCanvas->GetTransform();
    Engine::Vector3 canvasPosition = canvasTransform.LocalPosition();
    canvasTransform.SetLocalPosition({0, canvasPosition.y, canvasPosition.z});
    float w = SlideWidth();
    // The direction names the switch, not the movement of this content: `right` sends the old view
    // to -w, out on the left.
    Engine::Tween::MoveTo(*viewContent, {{"x", getAwayDirection == AnimationDirection::right ? -w : w},
                                         {"time", slideTime},
                                         {"islocal", true}});
    ViewWillDisappear();
    // One entry is queued for each Invoke, because ScheduledHide takes one off for each call.
    pendingSlideOutHides.push_back(showCount);
    Invoke("Hide", slideTime);
}

void UIView::FadeIn(float fadeTime) {
    // Checked before anything is changed, so a view without a group keeps its state and its
    // showCount.
    if (!canvasGroup) {
        Engine::Log::Error("Canvas Group component is missing, add it to the view to use fade");
        return;
    }
    // As in ShowBase, this keeps a pending slide-out from hiding the view that is now coming in.
    ++showCount;
    ViewWillAppear();
    PlaceContentAtOrigin(*viewContent);
    SetAlpha(1);
    SetCanvasesEnabled(true);
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::Tween::ValueTo(
        GetSceneObject(),
        {{"from", canvasGroup->alpha}, {"to", 1}, {"time", fadeTime}, {"onupdate", "AnimateAlpha"}});
}

void UIView::FadeOut(float fadeTime) {
    if (!canvasGroup) {
        Engine::Log::Error("Canvas Group component is missing, add it to the view to use fade");
        return;
    }
    ViewWillDisappear();
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::Tween::ValueTo(
        GetSceneObject(),
        {{"from", canvasGroup->alpha}, {"to", 0}, {"time", fadeTime}, {"onupdate", "AnimateAlpha"}});
}

void UIView::AnimateAlpha(float newValue) {
    if (canvasGroup) {
        // Input is accepted only at exactly 1, so taps during a fade do nothing.
        canvasGroup->interactable = newValue == 1;
        canvasGroup->blocksRaycasts = newValue == 1;
    }
    bool hidden = newValue == 0;
    SetAlpha(hidden ? 0 : 1);
    SetCanvasesEnabled(!hidden);
    Engine::UI::Canvas::ForceUpdateCanvases();
}

void UIView::OnButtonAppear(Ref<SceneObject>) {}

void UIView::ReturnToPreviousView() {}

void UIView::ReturnToMainView() {}

void UIView::PopUp(bool show, Ref<SceneObject> popup) {
    if (!popup) {
        return;
    }
    StartRoutine(PopUpWait(show, popup));
}

Routine UIView::PopUpWait(bool show, Ref<SceneObject> popup) {
    co_await Engine::Seconds{popUpDelay};
    // Checked again because the pop-up may have been destroyed during the delay.
    if (popup) {
        popup->SetActive(show);
    }
    if (tint) {
        // Evaluated after the change, so closing one of two open pop-ups keeps the tint. Only
        // pop-ups listed in popUpObjects count.
        tint->SetActive(IsPopupVisible());
    }
}

void UIView::PopUpOn(Ref<SceneObject> popup) {
    PopUp(true, popup);
}

void UIView::PopUpOff(Ref<SceneObject> popup) {
    PopUp(false, popup);
}

bool UIView::IsPopupVisible() const {
    for (const Ref<SceneObject>& popup : popUpObjects) {
        if (popup && popup->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

// Timeline in seconds: the text fades in from 0 to 1, starts to fade out at 5, the buttons are
// sent in at 5.5, the text is gone at 6, and the flag clears at 6.5. While the flag is set, taps
// do not move the buttons.
Routine UIView::ShowInstruction() {
    instructionVisible = true;
    Instruction(0, 1);
    co_await Engine::Seconds{instructionShownTime};
    Instruction(1, 0);
    co_await Engine::Seconds{instructionFadedTime};
    StartRoutine(ShowButtons(true, 0, 0));
    co_await Engine::Seconds{buttonsComingInTime};
    instructionVisible = false;
}

void UIView::Instruction(float from, float to) {
    Engine::Tween::ValueTo(
        GetSceneObject(),
        {{"from", from}, {"to", to}, {"time", instructionFadeTime}, {"onupdate", "UpdateInstructionAlpha"}});
}

void UIView::UpdateInstructionAlpha(float newValue) {
    instruction->color.a = newValue;
}

Routine UIView::LoadingPopUpWaitUntilReady(std::string, bool) {
    loadingDone = false;
    // The wait takes at least one frame, then lasts until LoadingDone, ViewWillAppear or
    // LoadSceneBackground sets the flag.
    do {
        co_await Engine::NextFrame{};
    } while (!loadingDone);
}

Routine UIView::LoadingPopUp() {
    co_await Engine::NextFrame{};
}

void UIView::LoadingDone() {
    loadingDone = true;
}

Routine UIView::LoadSceneBackground(std::string scene) {
    loadingDone = false;
    auto load = Engine::Runtime::Current().Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    // Holds the new scene back until the first wait below has ended.
    load->allowSceneActivation = false;
    const std::string noted = load->name;
    // A load that fails is done without progress; the scene manager logs why, and the wait ends.
    while (load->Progress() < 0.9f && !load->IsDone()) {
        co_await Engine::NextFrame{};
    }
    load->allowSceneActivation = true;
    // Checking IsDone as well keeps a load that failed from being waited for endlessly.
    while (!Engine::Runtime::Current().Scenes().IsLoaded(noted) && !load->IsDone()) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::EndOfFrame{};
    loadingDone = true;
}

void UIView::AnimateButtonsAppearance() {
    for (const Ref<SceneObject>& button : allButtons) {
        if (button) {
            // Shrunk at once, before the routine's first delay, so the buttons do not show at full
            // size and then jump.
            button->GetTransform().SetLocalScale(invisibleScale);
        }
    }
    StartRoutine(DelayButtonsAnimation());
}

Routine UIView::DelayButtonsAnimation() {
    for (std::size_t i = 0; i < allButtons.size(); ++i) {
        co_await Engine::Seconds{buttonPopInInterval};
        // The list may have changed during the wait, so both the index and the button are checked
        // again.
        Ref<SceneObject> button = i < allButtons.size() ? allButtons[i] : nullptr;
        if (!button) {
            continue;
        }
        Engine::Tween::ScaleTo(*button, {{"scale", visibleScale},
                                         {"time", buttonPopInTime},
                                         {"isLocal", true},
                                         {"oncomplete", "OnButtonAppear"},
                                         {"oncompletetarget", &GetSceneObject()},
                                         {"oncompleteparams", button}});
    }
}

Routine UIView::ShowButtons(bool show, float, float) {
    co_await Engine::Seconds{0};
    StartRoutine(show ? MoveButtonsIn(0) : MoveButtonsOut(0));
}

Routine UIView::MoveButtonsIn(float time) {
    // Walks by index because the list may change during the waits between buttons.
    for (std::size_t i = 0; i < movingButtons.size(); ++i) {
        Ref<MovingButton> button = movingButtons[i];
        if (button && button->GetSceneObject().ActiveInHierarchy()) {
            // Comes before the tween so that the safe-area constraint is already the one for the
            // on-screen state when the slide begins.
            button->OnMoveIn();
            // The anchor is chosen once per move from the current orientation and width; after a
            // rotation, CanvasUpdater starts a new move to get the right one.
            Ref<SceneObject> anchor = button->inPosition();
            SceneObject& object = button->GetSceneObject();
            // UpdatePositions runs on each step to keep the left edge pinned for buttons that ask
            // for it.
            Engine::Tween::MoveTo(object, {{"position", anchor->GetTransform().LocalPosition()},
                                           {"islocal", true},
                                           {"onupdate", "UpdatePositions"},
                                           {"onupdatetarget", &object}});
        }
        // The pause also follows skipped buttons: with a time of 0.2, the third button starts at
        // 0.4 whether or not the second one moved.
        co_await Engine::Seconds{time};
    }
}

Routine UIView::MoveButtonsOut(float time) {
    for (std::size_t i = 0; i < movingButtons.size(); ++i) {
        Ref<MovingButton> button = movingButtons[i];
        if (button && button->GetSceneObject().ActiveInHierarchy()) {
            button->OnMoveOut();
            // No per-step callback here: a pinned left edge is set once by OnMoveOut, and the
            // slide is then free to carry the button away.
            Engine::Tween::MoveTo(
                button->GetSceneObject(),
                {{"position", button->outPosition->GetTransform().LocalPosition()}, {"islocal", true}});
        }
        co_await Engine::Seconds{time};
    }
}

void UIView::TapScreenAppear() {
    screenTap = false;
    // The flag above changes even while the instruction is up; only the move is held back, as
    // ShowInstruction sends the buttons in itself.
    if (!instructionVisible) {
        StartRoutine(MoveButtonsIn(0));
    }
}

void UIView::TapScreenDisappear() {
    screenTap = true;
    if (!instructionVisible) {
        StartRoutine(MoveButtonsOut(0));
    }
}

void UIView::UpdateSafeAreas() {
    for (const Ref<MovingButton>& button : movingButtons) {
        if (button) {
            button->UpdateSafeArea();
        }
    }
}

void UIView::PlaceContentAtOrigin(SceneObject& content) {
    // A slide-out still moving the content would carry it off the screen of the view now shown.
    Engine::Tween::Stop(content);
    content.GetTransform().SetLocalPosition({0, 0, 0});
}

void UIView::SetAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    }
}

void UIView::SetCanvasesEnabled(bool enabled) {
    for (const Ref<Engine::UI::Canvas>& canvas : canvases) {
        if (canvas) {
            // Only the canvas component is switched; the objects stay active, so a hidden view
            // still counts as active in the hierarchy.
            canvas->SetEnabled(enabled);
        }
    }
}

float UIView::SlideWidth() const {
    Ref<Engine::UI::RectTransform> layout = mainCanvas->GetComponent<Engine::UI::RectTransform>();
    // Measured at each slide, so the distance follows the current layout.
    return layout->GetRect().width;
}

void UIView::RegisterType() {
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterEnum<AnimationDirection>("AnimationDirection", {{"left", 0}, {"right", 1}});
    // The operation names are what Invoke and the tween callbacks look up, so renaming one means
    // changing those strings too. "Hide" is bound to ScheduledHide; direct calls to Hide() skip
    // the showCount check.
    registry.Register<UIView>("UIView")
        .Field("augmentedRealityOn", &UIView::augmentedRealityOn)
        .Field("previousView", &UIView::previousView)
        .Field("storeText", &UIView::storeText)
        .Field("modelText", &UIView::modelText)
        .Field("tint", &UIView::tint)
        .Field("allButtons", &UIView::allButtons)
        .Field("showMovingButtons", &UIView::showMovingButtons)
        .Field("movingButtons", &UIView::movingButtons)
        .Field("buttonsShowingComplete", &UIView::buttonsShowingComplete)
        .Field("instructionVisible", &UIView::instructionVisible)
        .Field("instruction", &UIView::instruction)
        .Field("screenTap", &UIView::screenTap)
        .Field("popUpObjects", &UIView::popUpObjects)
        .Op("Hide", &UIView::ScheduledHide)
        .Op("AnimateAlpha", &UIView::AnimateAlpha)
        .Op("UpdateInstructionAlpha", &UIView::UpdateInstructionAlpha)
        .Op("OnButtonAppear", &UIView::OnButtonAppear)
        .Op("PopUpOn", &UIView::PopUpOn)
        .Op("PopUpOff", &UIView::PopUpOff)
        .Op("LoadingDone", &UIView::LoadingDone)
        .Op("ReturnToPreviousView", &UIView::ReturnToPreviousView)
        .Op("ReturnToMainView", &UIView::ReturnToMainView)
        .Op("TapScreenAppear", &UIView::TapScreenAppear)
        .Op("TapScreenDisappear", &UIView::TapScreenDisappear)
        .Op("ShowInstruction", &UIView::ShowInstruction)
        .Op("LoadSceneBackground", &UIView::LoadSceneBackground);
}

} // namespace Morvane::Base::UI
