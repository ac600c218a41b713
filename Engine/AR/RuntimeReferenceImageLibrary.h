#pragma once

#include "Engine/AR/ReferenceImageLibrary.h"

#include <vector>

namespace Engine {

// A library the image tracker made at run time (ARTrackedImageManager::CreateRuntimeLibrary). On a
// device whose tracker takes images at run time it is a MutableRuntimeReferenceImageLibrary.
class RuntimeReferenceImageLibrary : public ReferenceImageLibrary {
public:
    explicit RuntimeReferenceImageLibrary(std::vector<XRReferenceImage> images = {})
        : ReferenceImageLibrary(std::move(images)) {}
};

} // namespace Engine
