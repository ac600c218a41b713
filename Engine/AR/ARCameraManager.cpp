/*
 * Connects a camera manager to the camera feed: enabling registers it for frame events, disabling
 * takes it off the list, and acquiring passes through to the feed.
 */
#include "Engine/AR/ARCameraManager.h"

#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/XRCpuImage.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

bool ARCameraManager::TryAcquireLatestCpuImage(XRCpuImage& image) {
    if (!IsActiveAndEnabled()) {
        // The feed is not reached on this path, so the caller's old image has to be released here.
        image.Dispose();
        return false;
    }
    return Runtime::Current().GetService<ARCameraFeed>().TryAcquire(image);
}

void ARCameraManager::OnEnable() {
    Runtime::Current().GetService<ARCameraFeed>().Track(*this);
}

void ARCameraManager::OnDisable() {
    // The lookup can give null, in which case there is no list to leave.
    if (ARCameraFeed* feed = Runtime::Current().FindService<ARCameraFeed>()) {
        feed->Untrack(*this);
    }
}

void ARCameraManager::RegisterType() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterEnum<CameraFacingDirection>("CameraFacingDirection", {{"world", 0}, {"user", 1}});
    registry.Register<ARCameraManager>("ARCameraManager")
        .Field("requestedFacingDirection", &ARCameraManager::requestedFacingDirection);
}

} // namespace Engine
