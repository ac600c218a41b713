/*
 * Ties a component to its owner object and to the runtime's routines, delayed calls and type
 * registry. Work that is started now and runs later carries a check on the component's life token,
 * so that it can be dropped once the component is gone. Operations given by name are looked up in
 * the registered type first, and an unknown name is logged, not thrown.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy() && !destroying;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // The flag is already stored at this point, so a change made while the object is inactive is
    // kept, but no hook runs for it.
    if (!owner || !created || !owner->ActiveInHierarchy() || destroying) {
        return;
    }
    // enableCalled pairs the hooks, so OnDisable runs here only after an OnEnable. It is set
    // before the hook: if OnEnable calls SetEnabled(false), the nested call sees it and runs
    // OnDisable.
    if (value && !enableCalled) {
        enableCalled = true;
        OnEnable();
    } else if (!value && enableCalled) {
        enableCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner || !owner->ActiveInHierarchy() || destroying) {
        // A routine cannot run on an inactive object; it is dropped unstarted.
        return {};
    }
    // Held weakly, so a waiting routine does not prolong the token's life; an expired token and
    // one marked dead both count as gone.
    std::weak_ptr<LifeToken> life = Life();
    RoutineScheduler::Owner routineOwner{this, owner, [life] {
                                             auto token = life.lock();
                                             return token && token->alive;
                                         }};
    return Runtime::Current().Routines().Start(std::move(routine), std::move(routineOwner));
}

RoutineId Component::StartRoutine(const std::string& operation) {
    const TypeInfo* type = Type();
    const TypeInfo::Operation* op = type ? type->FindOperation(operation) : nullptr;
    // An operation that exists but is not a routine is refused as well.
    if (!op || !op->routine) {
        Log::Error("No routine \"{}\" on {}", operation,
                   type ? type->Name() : std::string("an unregistered type"));
        return {};
    }
    // The routine is built with an empty argument, and the other overload may still drop it when
    // the object is inactive.
    return StartRoutine(op->routine(*this, {}));
}

void Component::StopRoutine(RoutineId id) {
    Runtime::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    Runtime::Current().Routines().StopComponent(this);
}

void Component::Invoke(const std::string& operation, float seconds) {
    const TypeInfo* type = Type();
    // Checking now reports a wrong name at the call, not after the delay.
    if (!type || !type->FindOperation(operation)) {
        Log::Error("No operation \"{}\" to invoke on {}", operation,
                   type ? type->Name() : std::string("an unregistered type"));
        return;
    }
    Runtime& runtime = Runtime::Current();
    std::weak_ptr<LifeToken> life = Life();
    // The last function captures a plain this, so the life check must pass before it is called.
    DelayedCalls::Call call{this, operation,
                            [life] {
                                auto token = life.lock();
                                return token && token->alive;
                            },
                            [this, operation] { TypeRegistry::Call(*this, operation); }};
    runtime.Delayed().Schedule(std::move(call), seconds, runtime.FrameCount(), runtime.TimeSinceStart());
}

bool Component::IsInvoking(const std::string& operation) const {
    return Runtime::Current().Delayed().IsPending(this, operation);
}

const TypeInfo* Component::Type() const {
    return TypeRegistry::Instance().TypeOf(*this);
}

} // namespace Engine
