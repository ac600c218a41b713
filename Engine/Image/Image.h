#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// An RGBA32 pixel buffer: four bytes per pixel in R, G, B, A order, rows from top to bottom,
// no padding between rows.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reverses the order of the columns; rows keep their order. Throws std::invalid_argument when the
// buffer does not hold width x height pixels.
void MirrorColumns(Image& image);

// Bilinear resample to width x height (both at least 1). Colour is weighted by alpha so that the
// colour of fully transparent pixels never bleeds into their neighbours. Throws
// std::invalid_argument for an empty or inconsistent source or a non-positive size.
Image ResizeBilinear(const Image& source, int width, int height);

} // namespace Engine
