/*
 * Turns static calls on an object into jobs for the current Runtime's TweenService. The three
 * starting calls differ only in the kind they pass to Start(); Count() and Stop() treat an absent
 * service as having no tweens.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tween/TweenService.h"

namespace Engine {

namespace {
// The frame count stamped on the job lets the service hold back its first step until a later
// frame.
void Start(TweenKind kind, SceneObject& target, const TweenSettings& settings) {
    Runtime& runtime = Runtime::Current();
    runtime.GetService<TweenService>().Add(
        std::make_unique<TweenJob>(kind, target, settings, runtime.FrameCount()));
}
} // namespace

void Tween::MoveTo(SceneObject& target, const TweenSettings& settings) {
    Start(TweenKind::Move, target, settings);
}

void Tween::ScaleTo(SceneObject& target, const TweenSettings& settings) {
    Start(TweenKind::Scale, target, settings);
}

void Tween::ValueTo(SceneObject& target, const TweenSettings& settings) {
    Start(TweenKind::Value, target, settings);
}

int Tween::Count(const SceneObject& target) {
    auto* service = Runtime::Current().FindService<TweenService>();
    return service ? service->Count(target) : 0;
}

void Tween::Stop(SceneObject& target) {
    if (auto* service = Runtime::Current().FindService<TweenService>()) {
        service->Stop(target);
    }
}

} // namespace Engine
