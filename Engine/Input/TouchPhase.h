#pragma once

namespace Engine {

// Where a finger on the screen is in its gesture, as seen in one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace Engine
