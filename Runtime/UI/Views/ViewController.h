#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"
#include "Runtime/UI/AnimationDirection.h"

#include <functional>

namespace Morvane::Base::UI {

class UIView;
class ViewLoading;

// The scene-wide owner of the app's screens: applies the display settings, puts the screens into their
// start state and carries out every switch between them. It keeps only the current screen, no history.
class ViewController : public Engine::Component {
public:
    static inline Engine::Ref<ViewController> instance;

    Engine::Ref<UIView> viewLandingPage;
    Engine::Ref<UIView> viewScanQRCode;
    Engine::Ref<UIView> viewColourScan;
    Engine::Ref<ViewLoading> viewloadingOverlay;
    Engine::Ref<UIView> currentView;

    // Instant switch: the target goes dark at once and takes over from the current screen 0.1 s later.
    void ChangeView(Engine::Ref<UIView> targetView);
    Engine::Routine IEChangeView(Engine::Ref<UIView> targetView);
    // Slide switch: both screens move the same way in 0.33 s.
    void ChangeView(Engine::Ref<UIView> targetView, AnimationDirection direction);
    void ChangeViewWithFade(Engine::Ref<UIView> targetView, float fadeTime);

    void ToViewLandingPage();
    void ToViewScanQRCode();
    void ToViewColourScan();
    void LoadPreviousView(Engine::Ref<UIView> previousUIView);

    void ShowViewLoadingLoad();
    void HideViewLoadingOverlay();
    // Shows the overlay; the retry action is not kept.
    void ShowErrorLoading(std::function<void()> actionOnRetry);

    // Asks the asset store to drop what nothing refers to any more.
    void MemoryRefresh();

    Engine::Routine AskAllPermissions();
    Engine::Routine AskCameraPermission();
    void AskWritePermission();
    void AskReadPermission();
    void AskLocationPermission();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool HasTarget(const Engine::Ref<UIView>& targetView) const;
};

} // namespace Morvane::Base::UI
