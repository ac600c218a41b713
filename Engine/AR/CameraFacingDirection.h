#pragma once

namespace Engine {

// Which camera the AR session asks for: the one facing the world, or the one facing the user.
enum class CameraFacingDirection { World, User };

} // namespace Engine
