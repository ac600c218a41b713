/*
 * Moves the app between its screens and keeps currentView pointing at the one in front. A switch
 * first checks its target, then hides the current view, records the target and shows it, by one of
 * three transitions: instant after a short delay, sliding, or fading. The loading overlay sits
 * outside this scheme: it is shown and hidden directly and never becomes currentView through the
 * calls here. Startup shows the overlay, begins the camera permission request and hides the other
 * screens.
 */
#include "Runtime/UI/Views/ViewController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/UI/UIView.h"
#include "Runtime/UI/Views/ViewLoading.h"

namespace Morvane::Base::UI {

namespace {
constexpr double instantSwitchDelay = 0.1;
constexpr double permissionPause = 0.5;
constexpr const char* cameraPermission = "android.permission.CAMERA";
constexpr const char* writePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* readPermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr const char* locationPermission = "android.permission.ACCESS_FINE_LOCATION";

// The user's answer is not awaited: a refusal is noticed, if at all, where the camera is used.
void RequestIfNotGranted(const char* permission) {
    // A permission already held is not requested again, so calling this repeatedly does not prompt
    // a user who has agreed.
    Engine::Device& device = Engine::Runtime::Current().GetDevice();
    if (!device.HasPermission(permission)) {
        device.RequestPermission(permission);
    }
}
} // namespace

// A duplicate destroys its whole scene object, not just this component. It still runs on to the
// device settings, which is harmless because it writes the same constants.
void ViewController::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
    }
    Engine::Device& device = Engine::Runtime::Current().GetDevice();
    device.vSyncCount = 0;
    device.targetFrameRate = 60;
    device.sleepTimeout = Engine::Device::neverSleep;
}

void ViewController::OnStart() {
    // A duplicate is already on its way out; its start would show the overlay and ask for the camera
    // a second time.
    if (instance.Get() != this) {
        return;
    }
    viewloadingOverlay->Show();
    StartRoutine(AskAllPermissions());
    // Unassigned views are skipped. Hiding them leaves currentView untouched, so this loop does
    // not count as a screen switch.
    for (const Engine::Ref<UIView>& view : {viewLandingPage, viewScanQRCode, viewColourScan}) {
        if (view) {
            view->Hide();
        }
    }
    Engine::Runtime::Current().GetDevice().RequestOrientation(Engine::ScreenOrientation::LandscapeLeft);
}

// Each switch calls this before touching currentView; on false the caller must return with the
// screen unchanged.
bool ViewController::HasTarget(const Engine::Ref<UIView>& targetView) const {
    if (targetView) {
        return true;
    }
    // Refused before anything changes, so that the current screen is not sent away with nothing to follow.
    Engine::Log::Error("ViewController on \"{}\": a screen switch needs a target view", Name());
    return false;
}

void ViewController::ChangeView(Engine::Ref<UIView> targetView) {
    if (HasTarget(targetView)) {
        StartRoutine(IEChangeView(targetView));
    }
}

// The target is taken by value so that the suspended routine holds its own reference after the
// caller has returned. The target goes dark at once; 0.1 s later the old view is hidden,
// currentView moves on, and the target's object is activated before Show runs on it. Until then
// currentView still names the old screen.
Engine::Routine ViewController::IEChangeView(Engine::Ref<UIView> targetView) {
    // Going dark and coming back makes everything under the target run its disable and enable work again.
    targetView->GetSceneObject().SetActive(false);
    co_await Engine::Seconds{instantSwitchDelay};
    if (currentView) {
        currentView->Hide();
    }
    currentView = targetView;
    targetView->GetSceneObject().SetActive(true);
    targetView->Show();
}

void ViewController::ChangeView(Engine::Ref<UIView> targetView, AnimationDirection direction) {
    if (!HasTarget(targetView)) {
        return;
    }
    // The old view must be sent away before the target is shown, as both may be the same view.
    // HideAnimated then schedules a hide for 0.33 s later, and the ShowAnimated that follows makes
    // that hide be skipped, so the view stays up.
    if (currentView) {
        currentView->HideAnimated(direction);
    }
    currentView = targetView;
    targetView->ShowAnimated(direction);
}

void ViewController::ChangeViewWithFade(Engine::Ref<UIView> targetView, float fadeTime) {
    if (!HasTarget(targetView)) {
        return;
    }
    // Both fades start in the same call with the same length, so they overlap instead of running
    // one after the other.
    if (currentView) {
        currentView->FadeOut(fadeTime);
    }
    currentView = targetView;
    targetView->FadeIn(fadeTime);
}

// Passing no direction selects the instant switch, so this page appears after the 0.1 s delay
// without sliding.
void ViewController::ToViewLandingPage() {
    ChangeView(viewLandingPage);
}

// With right, the old view leaves to the left while the new one enters from the right.
void ViewController::ToViewScanQRCode() {
    ChangeView(viewScanQRCode, AnimationDirection::right);
}

void ViewController::ToViewColourScan() {
    ChangeView(viewColourScan, AnimationDirection::right);
}

// Going back uses left, which mirrors the motion of the forward switches: the previous view enters
// from the left.
void ViewController::LoadPreviousView(Engine::Ref<UIView> previousUIView) {
    ChangeView(previousUIView, AnimationDirection::left);
}

void ViewController::ShowViewLoadingLoad() {
    viewloadingOverlay->Show();
}

void ViewController::HideViewLoadingOverlay() {
    viewloadingOverlay->Hide();
}

// The overlay is brought up first, so the error also appears when loading was not on screen. The
// retry callback is moved on to the overlay and not kept here.
void ViewController::ShowErrorLoading(std::function<void()> actionOnRetry) {
    viewloadingOverlay->Show();
    viewloadingOverlay->ShowErrorLoading(std::move(actionOnRetry));
}

// None of the screen switches calls this, so it runs only on request.
void ViewController::MemoryRefresh() {
    Engine::Runtime::Current().Assets().UnloadUnused();
}

// Only the camera is requested. The loop then keeps this routine alive for 3 x 0.5 = 1.5 s
// alongside the camera routine, without checking the answer.
Engine::Routine ViewController::AskAllPermissions() {
    StartRoutine(AskCameraPermission());
    for (int i = 0; i < 3; ++i) {
        co_await Engine::Seconds{permissionPause};
    }
}

// The first wait puts the request at least one frame after the call, so at startup the overlay is
// shown before the user is asked.
Engine::Routine ViewController::AskCameraPermission() {
    co_await Engine::NextFrame{};
    RequestIfNotGranted(cameraPermission);
    co_await Engine::NextFrame{};
}

// This request and the next two are not part of startup; each asks as soon as it is called,
// without waiting a frame.
void ViewController::AskWritePermission() {
    RequestIfNotGranted(writePermission);
}

void ViewController::AskReadPermission() {
    RequestIfNotGranted(readPermission);
}

void ViewController::AskLocationPermission() {
    RequestIfNotGranted(locationPermission);
}

void ViewController::RegisterType() {
    using Self = ViewController;
    // ChangeView is overloaded, so the cast selects the instant version. ShowErrorLoading goes
    // through a lambda that ignores its argument and passes an empty callback, because a function
    // object cannot come from the caller by name.
    Engine::TypeRegistry::Instance()
        .Register<Self>("ViewController")
        .Field("viewLandingPage", &Self::viewLandingPage)
        .Field("viewScanQRCode", &Self::viewScanQRCode)
        .Field("viewColourScan", &Self::viewColourScan)
        .Field("viewloadingOverlay", &Self::viewloadingOverlay)
        .Field("currentView", &Self::currentView)
        .Op("ChangeView", static_cast<void (Self::*)(Engine::Ref<UIView>)>(&Self::ChangeView))
        .Op("IEChangeView", &Self::IEChangeView)
        .Op("ToViewLandingPage", &Self::ToViewLandingPage)
        .Op("ToViewScanQRCode", &Self::ToViewScanQRCode)
        .Op("ToViewColourScan", &Self::ToViewColourScan)
        .Op("LoadPreviousView", &Self::LoadPreviousView)
        .Op("ShowViewLoadingLoad", &Self::ShowViewLoadingLoad)
        .Op("HideViewLoadingOverlay", &Self::HideViewLoadingOverlay)
        .Op("ShowErrorLoading", [](Self& self, const Engine::Arg&) { self.ShowErrorLoading({}); })
        .Op("MemoryRefresh", &Self::MemoryRefresh)
        .Op("AskAllPermissions", &Self::AskAllPermissions)
        .Op("AskCameraPermission", &Self::AskCameraPermission)
        .Op("AskWritePermission", &Self::AskWritePermission)
        .Op("AskReadPermission", &Self::AskReadPermission)
        .Op("AskLocationPermission", &Self::AskLocationPermission);
}

} // namespace Morvane::Base::UI
