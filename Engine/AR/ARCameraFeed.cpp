/*
 * Holds the simulated camera's current frame and tells enabled camera managers about it in the AR
 * phase. Managers register when enabled and then pull the pixels on demand. Acquired images share
 * ownership of the frame, so replacing or clearing it here leaves them intact.
 */
#include "Engine/AR/ARCameraFeed.h"

#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/XRCpuImage.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void ARCameraFeed::SetFrame(Image image) {
    // The cast keeps the product out of int arithmetic; 640 x 480 needs 1,228,800 entries. A
    // rejected image leaves the previous frame in place.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("a camera frame needs width x height RGBA32 pixels");
    }
    frame = std::make_shared<const Image>(std::move(image));
}

void ARCameraFeed::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AR || !frame) {
        return;
    }
    // Handlers may enable or disable managers while the event goes round.
    const std::vector<Ref<ARCameraManager>> snapshot = managers;
    for (const Ref<ARCameraManager>& ref : snapshot) {
        ARCameraManager* manager = ref.Get();
        // A handler may clear the frame; the remaining managers then get no event.
        if (!frame) {
            return;
        }
        if (manager && manager->IsActiveAndEnabled()) {
            manager->frameReceived.Invoke(ARCameraFrameEventArgs{});
        }
    }
}

void ARCameraFeed::Track(ARCameraManager& manager) {
    if (std::none_of(managers.begin(), managers.end(), [&](const auto& ref) { return ref == &manager; })) {
        managers.emplace_back(&manager);
    }
}

void ARCameraFeed::Untrack(ARCameraManager& manager) {
    // Dead references are swept out here too.
    std::erase_if(managers, [&](const auto& ref) { return !ref || ref == &manager; });
}

bool ARCameraFeed::TryAcquire(XRCpuImage& image) {
    image.Dispose();
    if (!frame) {
        return false;
    }
    image = XRCpuImage(frame, outstanding);
    return true;
}

} // namespace Engine
