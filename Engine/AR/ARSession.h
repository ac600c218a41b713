#pragma once

#include "Engine/AR/TrackingState.h"
#include "Engine/Core/Component.h"

namespace Engine {

// The AR session, by convention on the scene object "AR Session". The session runs while this
// component is active and enabled; trackers follow the world only then (see ARWorld).
class ARSession : public Component {
public:
    // None while no session runs; otherwise the device's tracking state (ARWorld::SetTrackingState).
    static TrackingState CurrentTrackingState();

    // Starts the session: the component becomes enabled. Harmless on a running session.
    void StartSession() { SetEnabled(true); }

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType();
};

} // namespace Engine
