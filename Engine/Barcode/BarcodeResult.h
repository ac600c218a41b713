#pragma once

#include <string>

namespace Engine {

struct BarcodeResult {
    std::string text;   // UTF-8
    std::string format; // the symbology, upper case with underscores, e.g. "QR_CODE", "CODE_128"
};

} // namespace Engine
