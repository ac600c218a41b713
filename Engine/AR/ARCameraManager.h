#pragma once

#include "Engine/AR/ARCameraFrameEventArgs.h"
#include "Engine/AR/CameraFacingDirection.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {

class XRCpuImage;

// The AR camera. While enabled it raises `frameReceived` once in the AR phase of every frame in
// which the device's camera has a frame (ARCameraFeed), and hands out that frame as a CPU image.
class ARCameraManager : public Component {
public:
    Event<const ARCameraFrameEventArgs&> frameReceived;

    // Releases whatever `image` held, then fills it with the latest camera frame. False, with
    // `image` left empty, when the camera has no frame or this manager is not active and enabled.
    bool TryAcquireLatestCpuImage(XRCpuImage& image);

    CameraFacingDirection RequestedFacingDirection() const { return requestedFacingDirection; }
    void SetRequestedFacingDirection(CameraFacingDirection value) { requestedFacingDirection = value; }

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType();

private:
    CameraFacingDirection requestedFacingDirection = CameraFacingDirection::World;
};

} // namespace Engine
