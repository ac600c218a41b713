#pragma once

#include "Engine/Image/Image.h"

#include <optional>
#include <string>

namespace Engine {

// Largest width or height DecodePng accepts. PNG data may come from the network, so the header's
// size claim is checked before any pixel memory is allocated.
inline constexpr int PngMaxDimension = 8192;

// Decodes PNG data of any colour type and bit depth into RGBA32. On failure returns nothing and
// sets `error` to a readable reason; never reads beyond `bytes`.
std::optional<Image> DecodePng(const std::string& bytes, std::string& error);

// Encodes an RGBA32 image as PNG. Throws std::invalid_argument for an empty or inconsistent image
// and std::runtime_error when libpng fails.
std::string EncodePng(const Image& image);

} // namespace Engine
