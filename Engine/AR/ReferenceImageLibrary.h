#pragma once

#include "Engine/AR/XRReferenceImage.h"
#include "Engine/Core/Asset.h"

#include <string>
#include <vector>

namespace Engine {

// The pictures an image tracker looks for: a fixed library from app data (XRReferenceImageLibrary) or
// a runtime one made by the tracker (RuntimeReferenceImageLibrary and its mutable kind).
class ReferenceImageLibrary : public Asset {
public:
    int Count() const { return static_cast<int>(images.size()); }
    // Throws std::out_of_range outside [0, Count()).
    const XRReferenceImage& operator[](int index) const;
    // The first image of that name (exact comparison), or null.
    const XRReferenceImage* FindByName(const std::string& name) const;
    const std::vector<XRReferenceImage>& Images() const { return images; }

protected:
    ReferenceImageLibrary() = default;
    explicit ReferenceImageLibrary(std::vector<XRReferenceImage> images) : images(std::move(images)) {}

    std::vector<XRReferenceImage> images;
};

} // namespace Engine
