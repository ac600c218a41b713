#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Runtime/UI/UIView.h"

#include <functional>

namespace Engine::UI {
class Button;
class Slider;
} // namespace Engine::UI

namespace Morvane::Base::UI {

// The loading overlay: shown at start-up and while a campaign is fetched and loaded. Its progress bar,
// error pop-up and retry button are scene content that nothing drives yet; the handlers below are the
// places to wire them.
class ViewLoading : public UIView {
public:
    Engine::Ref<Engine::UI::Slider> loadingProgressBar;
    Engine::Ref<Engine::SceneObject> errorLoadingPopup;
    Engine::Ref<Engine::UI::Button> errorRetryButton;

    // Shared by every overlay.
    static inline Engine::Event<> OnInitialLoad;
    static inline Engine::Event<float> OnLoad;

    void ResetLoadingProgress();
    void SetLoadingProgress(float progress);
    void ShowErrorLoading(std::function<void()> onRetryClick);
    void HideErrorLoading();
    void RetryLoad();

    static void RegisterType();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Morvane::Base::UI
