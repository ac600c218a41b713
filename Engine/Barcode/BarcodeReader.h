#pragma once

#include "Engine/Barcode/BarcodeResult.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

// Finds one barcode of any symbology in an image, in the decoder's cheap mode: no rotation
// attempts and no extra effort. Codes seen mirrored (as in a frame flipped across the vertical
// axis) read as reliably as plain ones.
class BarcodeReader {
public:
    // `pixels` holds `height` rows of `rowStride` bytes, each row starting with `width` RGBA32
    // pixels (R, G, B, A byte order, alpha ignored), top row first. An empty image holds no code.
    // Throws std::invalid_argument for negative sizes, a stride shorter than a row, a buffer too
    // small for the rows, or an image of 2 GiB or more.
    std::optional<BarcodeResult> Decode(std::span<const std::uint8_t> pixels, int width, int height,
                                        int rowStride) const;
};

} // namespace Engine
