/*
 * Finds a library's images by index, with a range check, or by name, with a scan in list order.
 */
#include "Engine/AR/ReferenceImageLibrary.h"

#include <stdexcept>

namespace Engine {

const XRReferenceImage& ReferenceImageLibrary::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("reference image " + std::to_string(index) + " of a library of " +
                                std::to_string(Count()));
    }
    // The reference points into the vector, so an image added later to a mutable library can leave
    // it dangling.
    return images[static_cast<std::size_t>(index)];
}

const XRReferenceImage* ReferenceImageLibrary::FindByName(const std::string& name) const {
    for (const XRReferenceImage& image : images) {
        if (image.name == name) {
            return &image;
        }
    }
    return nullptr;
}

} // namespace Engine
