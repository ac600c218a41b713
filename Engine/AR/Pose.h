#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A position and rotation in world space.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

} // namespace Engine
