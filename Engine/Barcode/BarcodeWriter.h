#pragma once

#include "Engine/Image/Image.h"

#include <string>

namespace Engine {

class BarcodeWriter {
public:
    // A black-on-white QR code of `text` (UTF-8) as an opaque RGBA32 image of `size` x `size`
    // pixels, with a quiet zone of `margin` modules; larger when the code does not fit in `size`.
    // Throws std::invalid_argument when the text cannot be encoded or for a negative size or margin.
    static Image QrCode(const std::string& text, int size, int margin);
};

} // namespace Engine
