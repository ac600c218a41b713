#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Image/Image.h"

#include <memory>
#include <vector>

namespace Engine {

class ARCameraManager;
class XRCpuImage;

// The simulated device's AR camera: what it currently sees, set by the scenario or the test. Every
// frame in which it holds an image counts as a camera frame: in the AR phase each enabled camera
// manager raises its frame event once.
class ARCameraFeed : public Service {
public:
    // Throws std::invalid_argument for an empty image or one whose buffer does not hold
    // width x height RGBA32 pixels. Images already acquired keep the frame they were taken from.
    void SetFrame(Image frame);
    void ClearFrame() { frame.reset(); }
    bool HasFrame() const { return frame != nullptr; }

    // Camera images acquired and not yet released: zero whenever every acquirer released its image.
    int OutstandingImages() const { return *outstanding; }

    void OnPhase(FramePhase phase) override;

private:
    friend class ARCameraManager;
    void Track(ARCameraManager& manager);
    void Untrack(ARCameraManager& manager);
    bool TryAcquire(XRCpuImage& image);

    std::shared_ptr<const Image> frame;
    std::shared_ptr<int> outstanding = std::make_shared<int>(0);
    std::vector<Ref<ARCameraManager>> managers;
};

} // namespace Engine
