#pragma once

#include <string>

namespace Engine {

struct BarcodeResult {
    std::string text;   // UTF-8
    std::string format; // the decoder's own name of the symbology, e.g. "QRCode", "Code128"
};

} // namespace Engine
