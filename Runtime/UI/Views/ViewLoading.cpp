/*
 * Subscribes each overlay to two static loading events and registers its fields and handlers by
 * name. Because the events belong to the class, raising one reaches each subscribed overlay.
 */
#include "Runtime/UI/Views/ViewLoading.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"

namespace Morvane::Base::UI {

void ViewLoading::OnCreate() {
    UIView::OnCreate();
    OnInitialLoad.Add(this, &ViewLoading::ResetLoadingProgress);
    OnLoad.Add(this, &ViewLoading::SetLoadingProgress);
}

// Undoes both subscriptions made in OnCreate. The events are static and outlive the overlay, so
// its handlers must not stay registered after it is gone.
void ViewLoading::OnDestroy() {
    OnInitialLoad.Remove(this, &ViewLoading::ResetLoadingProgress);
    OnLoad.Remove(this, &ViewLoading::SetLoadingProgress);
}

// The overlay shows no progress and no error pop-up: these handlers are deliberately empty until a
// progress display or a retry is wired to them.
void ViewLoading::ResetLoadingProgress() {}

void ViewLoading::SetLoadingProgress(float) {}

void ViewLoading::ShowErrorLoading(std::function<void()>) {}

void ViewLoading::HideErrorLoading() {}

void ViewLoading::RetryLoad() {}

void ViewLoading::RegisterType() {
    using Self = ViewLoading;
    // The registered ShowErrorLoading ignores its argument and passes an empty function, so a call
    // made by name carries no retry action.
    Engine::TypeRegistry::Instance()
        .Register<Self>("ViewLoading")
        .Base<UIView>()
        .Field("loadingProgressBar", &Self::loadingProgressBar)
        .Field("errorLoadingPopup", &Self::errorLoadingPopup)
        .Field("errorRetryButton", &Self::errorRetryButton)
        .Op("ResetLoadingProgress", &Self::ResetLoadingProgress)
        .Op("SetLoadingProgress", &Self::SetLoadingProgress)
        .Op("ShowErrorLoading", [](Self& self, const Engine::Arg&) { self.ShowErrorLoading({}); })
        .Op("HideErrorLoading", &Self::HideErrorLoading)
        .Op("RetryLoad", &Self::RetryLoad);
}

} // namespace Morvane::Base::UI
