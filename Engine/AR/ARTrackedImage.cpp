/*
 * Stores the latest sighting of a picture, with a copy of its matching reference image, and moves
 * the component's object to the picture's world pose.
 */
#include "Engine/AR/ARTrackedImage.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void ARTrackedImage::Follow(TrackableId id, const XRReferenceImage& image, TrackingState state, Pose pose) {
    trackableId = id;
    referenceImage = image;
    trackingState = state;
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

void ARTrackedImage::RegisterType() {
    TypeRegistry::Instance().Register<ARTrackedImage>("ARTrackedImage");
}

} // namespace Engine
