#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineScheduler.h"

#include <string>

namespace Engine {

class SceneObject;
class Transform;
class Collider;
class TypeInfo;

// A behaviour attached to a scene object. The object owns it; everything else holds a Ref.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Routines belong to the object: deactivating it ends them, disabling only this component does not.
    RoutineId StartRoutine(Routine routine);
    RoutineId StartRoutine(const std::string& operation);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Runs the named operation of this component after `seconds` of scaled time.
    void Invoke(const std::string& operation, float seconds);
    bool IsInvoking(const std::string& operation) const;

    // The registered type of this component, or null when it was never registered.
    const TypeInfo* Type() const;

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnApplicationPause(bool) {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enableCalled = false;
    bool destroying = false;
};

} // namespace Engine
