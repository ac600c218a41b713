#pragma once

#include "Engine/AR/Pose.h"
#include "Engine/AR/TrackableId.h"
#include "Engine/AR/TrackingState.h"
#include "Engine/AR/XRReferenceImage.h"
#include "Engine/Core/Component.h"

namespace Engine {

// A picture the image tracker follows, on a scene object of its own under the tracker's object. The
// object's transform carries the picture's world pose (GetTransform().Position(), Rotation(), Up(),
// Forward()). The tracker fills it in; the app only reads it.
class ARTrackedImage : public Component {
public:
    TrackableId GetTrackableId() const { return trackableId; }
    const XRReferenceImage& ReferenceImage() const { return referenceImage; }
    TrackingState GetTrackingState() const { return trackingState; }

    static void RegisterType();

private:
    friend class ARTrackedImageManager;
    void Follow(TrackableId id, const XRReferenceImage& image, TrackingState state, Pose pose);

    TrackableId trackableId;
    XRReferenceImage referenceImage;
    TrackingState trackingState = TrackingState::None;
};

} // namespace Engine
