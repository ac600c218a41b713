/*
 * Converts between local and world pose by recursing through the parents. World values are
 * computed afresh on each call, so they follow parent changes at once and cost more with depth.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

namespace Engine {

namespace {
// An axis with scale 0 gives 0 instead of a division by zero: (4, 6, 2) by (2, 0, 1) is (2, 0, 2).
Vector3 Divide(Vector3 v, Vector3 s) {
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
} // namespace

Transform* Transform::Parent() const {
    SceneObject* p = GetSceneObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

// Undoes TransformPoint in reverse order: position, rotation, then scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Divide(Rotation().Inverse() * (world - Position()), LossyScale());
}

Vector3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = Parent();
    localRotation = p ? p->Rotation().Inverse() * world : world;
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

// Multiplies scales per axis, ignoring rotations between levels.
Vector3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

} // namespace Engine
