/*
 * Copies one sighting into the face component and moves its object to the sighted pose, given in
 * world space.
 */
#include "Engine/AR/ARFace.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void ARFace::Follow(TrackableId id, TrackingState state, Pose pose) {
    trackableId = id;
    trackingState = state;
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

void ARFace::RegisterType() {
    TypeRegistry::Instance().Register<ARFace>("ARFace");
}

} // namespace Engine
