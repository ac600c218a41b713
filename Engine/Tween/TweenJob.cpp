/*
 * Computes one tween's value for the time reached, writes it to the target's transform and calls
 * the named callbacks. The constructor reads timing, easing and looping from the settings.
 * TweenService moves the clock with Advance(), calls Begin() once the delay is over, and then
 * Step(), which interpolates between the stored ends, hands the result to Apply() or Deliver(),
 * and sets the finished flag that makes the service drop the job.
 */
#include "Engine/Tween/TweenJob.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float NonNegative(std::optional<float> value, float fallback) {
    return std::max(0.0f, value.value_or(fallback));
}

Vector3 Lerp(Vector3 a, Vector3 b, float e) {
    return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z + (b.z - a.z) * e};
}
} // namespace

TweenJob::TweenJob(TweenKind kind, SceneObject& target, TweenSettings settings, std::uint64_t createdInFrame)
    : kind(kind), target(&target), settings(std::move(settings)), createdInFrame(createdInFrame) {
    // The parameter of the same name has been moved from, so the body must read the member.
    const TweenSettings& s = this->settings;
    duration = NonNegative(s.Float("time"), 1.0f);
    delay = NonNegative(s.Float("delay"), 0.0f);
    isLocal = s.Bool("islocal").value_or(false);
    if (auto name = s.Text("easetype")) {
        if (auto parsed = ParseEaseType(*name)) {
            ease = *parsed;
        } else {
            Log::Error("Unknown tween ease type \"{}\"", *name);
        }
    }
    if (auto name = s.Text("looptype")) {
        if (auto parsed = ParseLoopType(*name)) {
            loop = *parsed;
        } else {
            Log::Error("Unknown tween loop type \"{}\"", *name);
        }
    }
}

Vector3 TweenJob::Current() const {
    Transform& transform = target->GetTransform();
    if (kind == TweenKind::Scale) {
        return transform.LocalScale();
    }
    return isLocal ? transform.LocalPosition() : transform.Position();
}

void TweenJob::Apply(Vector3 value) {
    Transform& transform = target->GetTransform();
    if (kind == TweenKind::Scale) {
        transform.SetLocalScale(value);
    } else if (isLocal) {
        transform.SetLocalPosition(value);
    } else {
        transform.SetPosition(value);
    }
}

void TweenJob::Begin() {
    begun = true;
    if (kind == TweenKind::Value) {
        // The number travels in x, so Step() can use the same Lerp() for all kinds.
        from = {settings.Float("from").value_or(0.0f), 0, 0};
        to = {settings.Float("to").value_or(0.0f), 0, 0};
        return;
    }
    from = Current();
    // Axes that are not set keep their start value: from (1, 2, 3), a lone "x" of 5 leads to (5,
    // 2, 3).
    to = from;
    if (auto whole = settings.Vector(kind == TweenKind::Scale ? "scale" : "position")) {
        to = *whole;
    } else {
        to.x = settings.Float("x").value_or(to.x);
        to.y = settings.Float("y").value_or(to.y);
        to.z = settings.Float("z").value_or(to.z);
    }
}

void TweenJob::Step() {
    if (!target) {
        finished = true;
        return;
    }
    // With delay 0.5 and duration 2, an elapsed time of 1 gives 0.25. A zero duration counts as
    // fully progressed at the first step.
    double progress = duration > 0 ? (elapsed - delay) / duration : 1.0;
    bool complete = false;
    float e;
    if (loop == TweenLoopType::None || duration <= 0) {
        complete = loop == TweenLoopType::None && progress >= 1.0;
        e = complete ? 1.0f : Ease(ease, static_cast<float>(progress));
    } else {
        // At progress 1.25 the cycle is 1 and t is 0.25; pingPong runs odd cycles backwards and
        // eases 0.75 instead.
        double cycle = std::floor(progress);
        float t = static_cast<float>(progress - cycle);
        bool backwards = loop == TweenLoopType::PingPong && static_cast<long long>(cycle) % 2 == 1;
        e = Ease(ease, backwards ? 1.0f - t : t);
    }
    // Taking the end value itself avoids the rounding error of Lerp().
    Vector3 value = complete ? to : Lerp(from, to, e);
    if (kind == TweenKind::Value) {
        Deliver("onupdate", "onupdatetarget", Arg(value.x));
    } else {
        Apply(value);
        Deliver("onupdate", "onupdatetarget", Arg());
    }
    // An onupdate callback may have stopped this tween, and then oncomplete must not run. The flag
    // is set before the call so that Count() inside the callback no longer includes this tween.
    if (complete && !finished) {
        finished = true;
        Arg argument;
        if (const TweenSettingValue* params = settings.Find("oncompleteparams")) {
            if (auto converted = params->ToArg()) {
                argument = *converted;
            } else {
                Log::Error("Tween setting \"oncompleteparams\" cannot be passed to an operation");
            }
        }
        Deliver("oncomplete", "oncompletetarget", argument);
    }
}

void TweenJob::Deliver(const std::string& operationSetting, const std::string& targetSetting,
                       const Arg& arg) {
    auto operation = settings.Text(operationSetting);
    if (!operation || operation->empty()) {
        return;
    }
    SceneObject* receiver = target.Get();
    if (settings.Has(targetSetting)) {
        Object* chosen = settings.ObjectRef(targetSetting).Get();
        if (auto* component = dynamic_cast<Component*>(chosen)) {
            receiver = &component->GetSceneObject();
        } else {
            // A target that is gone (or not an object) receives nothing.
            receiver = dynamic_cast<SceneObject*>(chosen);
        }
    }
    if (!receiver) {
        return;
    }
    // Callbacks may add or destroy components, so the loop walks a copy made of references and
    // skips those that have gone.
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver->Components()) {
        components.emplace_back(c.get());
    }
    bool delivered = false;
    for (const auto& ref : components) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().TypeOf(*component);
        if (type && type->FindOperation(*operation)) {
            delivered = true;
            TypeRegistry::Call(*component, *operation, arg);
        }
    }
    // Warns once per tween, since onupdate would otherwise repeat it at each step. The receiver is
    // used here only when no callback has run.
    if (!delivered && !warnedMissingReceiver) {
        warnedMissingReceiver = true;
        Log::Warning("No component of \"{}\" has the tween callback \"{}\"", receiver->Name(), *operation);
    }
}

} // namespace Engine
