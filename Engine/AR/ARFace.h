#pragma once

#include "Engine/AR/Pose.h"
#include "Engine/AR/TrackableId.h"
#include "Engine/AR/TrackingState.h"
#include "Engine/Core/Component.h"

namespace Engine {

// A face the face manager follows, on the object placed for it (an instance of the manager's face
// template, or an empty object). The object's transform carries the face's world pose. A face
// template may carry this component itself; the manager adds it otherwise.
class ARFace : public Component {
public:
    TrackableId GetTrackableId() const { return trackableId; }
    TrackingState GetTrackingState() const { return trackingState; }

    static void RegisterType();

private:
    friend class ARFaceManager;
    void Follow(TrackableId id, TrackingState state, Pose pose);

    TrackableId trackableId;
    TrackingState trackingState = TrackingState::None;
};

} // namespace Engine
