#pragma once

#include <vector>

namespace Engine {

class ARTrackedImage;

// What changed for an image tracker in one frame. The images stay valid while the handlers run; removed
// ones are destroyed at the end of the frame, so a handler that keeps one must hold a Ref.
struct ARTrackedImagesChangedEventArgs {
    std::vector<ARTrackedImage*> added;
    std::vector<ARTrackedImage*> updated;
    std::vector<ARTrackedImage*> removed;
};

} // namespace Engine
