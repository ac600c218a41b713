/*
 * Stores an object's position, rotation and scale relative to its parent and offers the matching
 * world values beside them. Only the three local fields are state: angle triples and axis
 * directions are worked out from a rotation on each call. The local setters overwrite a field
 * directly, while the world setters take world values.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// Local pose relative to the parent object; world values are composed through the parents.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { localRotation = value; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }
    // Derived from the quaternion, so after SetLocalEulerAngles this may return a different triple
    // that describes the same rotation.
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 world, Quaternion rotation);
    Vector3 LossyScale() const;

    // The three axes are taken from the world rotation; position and scale play no part here.
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;

private:
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{};
    Vector3 localScale{1, 1, 1};
};

} // namespace Engine
