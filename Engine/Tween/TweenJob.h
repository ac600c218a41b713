#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/TweenEase.h"
#include "Engine/Tween/TweenKind.h"
#include "Engine/Tween/TweenSettings.h"

#include <cstdint>
#include <string>

namespace Engine {

// One running tween: its settings read once, its clock, and its start and end values.
class TweenJob {
public:
    TweenJob(TweenKind kind, SceneObject& target, TweenSettings settings, std::uint64_t createdInFrame);

    TweenKind Kind() const { return kind; }
    SceneObject* Target() const { return target.Get(); }
    const TweenSettings& Settings() const { return settings; }
    bool Begun() const { return begun; }
    bool Finished() const { return finished; }
    // Ends the tween without callbacks (replaced, stopped, or its object is gone).
    void Cancel() { finished = true; }

    std::uint64_t CreatedInFrame() const { return createdInFrame; }
    // Moves the tween's clock on by one frame's (scaled) time.
    void Advance(double frameTime) { elapsed += frameTime; }
    bool DelayOver() const { return elapsed >= delay; }
    // Captures the start values; the end values follow from the settings.
    void Begin();
    // Applies the value for the time reached and runs the callbacks.
    void Step();

private:
    Vector3 Current() const;
    void Apply(Vector3 value);
    void Deliver(const std::string& operationSetting, const std::string& targetSetting, const Arg& arg);

    TweenKind kind;
    Ref<SceneObject> target;
    TweenSettings settings;
    std::uint64_t createdInFrame;
    float duration = 1;
    float delay = 0;
    bool isLocal = false;
    TweenEaseType ease = TweenEaseType::EaseOutExpo;
    TweenLoopType loop = TweenLoopType::None;
    double elapsed = 0;
    bool begun = false;
    bool finished = false;
    bool warnedMissingReceiver = false;
    Vector3 from{};
    Vector3 to{};
};

} // namespace Engine
