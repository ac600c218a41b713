#pragma once

#include <vector>

namespace Engine {

class ARFace;

// What changed for a face manager in one frame. As with tracked images, removed faces are destroyed
// at the end of the frame.
struct ARFacesChangedEventArgs {
    std::vector<ARFace*> added;
    std::vector<ARFace*> updated;
    std::vector<ARFace*> removed;
};

} // namespace Engine
