#pragma once

#include "Engine/AR/Guid.h"
#include "Engine/Math/Vector2.h"

#include <string>

namespace Engine {

// One picture a reference-image library can recognise.
struct XRReferenceImage {
    std::string name;
    Guid guid;
    // Physical width and height in metres; only meaningful when `specifySize` is set.
    Vector2 size;
    bool specifySize = false;
};

} // namespace Engine
