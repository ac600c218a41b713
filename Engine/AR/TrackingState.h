#pragma once

namespace Engine {

// How well the device follows a trackable (or the AR session the world): not at all, with a pose that
// may be stale or rough, or fully.
enum class TrackingState { None, Limited, Tracking };

} // namespace Engine
