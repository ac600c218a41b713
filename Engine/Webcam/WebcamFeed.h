#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Image/Image.h"

#include <memory>
#include <vector>

namespace Engine {

class WebcamScanner;

// The simulated device's webcam: what it currently sees, set by the scenario or the test. In the
// input phase of every frame each active and enabled webcam scanner gets its finished scans
// delivered and, when its worker is idle, the current frame to decode.
class WebcamFeed : public Service {
public:
    // Throws std::invalid_argument for an empty image or one whose buffer does not hold
    // width x height RGBA32 pixels.
    void SetFrame(Image frame);
    void ClearFrame() { frame.reset(); }
    bool HasFrame() const { return frame != nullptr; }

    void OnPhase(FramePhase phase) override;

private:
    friend class WebcamScanner;
    void Track(WebcamScanner& scanner);
    void Untrack(WebcamScanner& scanner);

    // Never changed once set, so that a worker thread may read it while the main thread moves on.
    std::shared_ptr<const Image> frame;
    std::vector<Ref<WebcamScanner>> scanners;
};

} // namespace Engine
