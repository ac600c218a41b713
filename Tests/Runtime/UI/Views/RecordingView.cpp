/*
 * Writes one Info log line for each of four view hooks, which ShellWorld::Hooks later picks out by
 * prefix.
 */
#include "Tests/Runtime/UI/Views/RecordingView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

namespace Morvane::Testing {

void RecordingView::ViewWillAppear() {
    UIView::ViewWillAppear();
    Engine::Log::Info("appear {}", Name());
}

void RecordingView::ViewWillDisappear() {
    UIView::ViewWillDisappear();
    Engine::Log::Info("disappear {}", Name());
}

void RecordingView::OnEnable() {
    Engine::Log::Info("enable {}", Name());
}

void RecordingView::OnDisable() {
    Engine::Log::Info("disable {}", Name());
}

// Scene data refers to the class by this string. UIView is named as its base and has to be
// registered earlier.
void RecordingView::RegisterType() {
    Engine::TypeRegistry::Instance().Register<RecordingView>("RecordingView").Base<Base::UI::UIView>();
}

} // namespace Morvane::Testing
