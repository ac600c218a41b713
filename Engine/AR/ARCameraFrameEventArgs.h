#pragma once

namespace Engine {

// What the AR camera's frame event passes to its handlers: that a new camera frame has arrived. The
// frame's pixels are read through the camera manager's latest CPU image.
struct ARCameraFrameEventArgs {};

} // namespace Engine
