/*
 * Mirrors and resizes RGBA buffers. Both public functions first check that the buffer length fits
 * the stated size, since they then index it through raw pointers. Resizing works out the source
 * positions and weights of each output column and row once, through Taps, and then blends four
 * source pixels into each output pixel.
 */
#include "Engine/Image/Image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Engine {

namespace {

void RequireConsistent(const Image& image) {
    // Negative sizes are ruled out before the cast, which would turn them into huge values; the
    // cast makes the product a std::size_t rather than an int.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("image buffer does not match its width and height");
    }
}

// Source sample positions for one output axis, with pixel centres aligned.
struct Tap {
    int low;
    int high;
    float weight; // of `high`
};

// sourceSize must be at least 1, or the clamp bounds below would cross.
std::vector<Tap> Taps(int sourceSize, int targetSize) {
    std::vector<Tap> taps(targetSize);
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    for (int i = 0; i < targetSize; ++i) {
        // Shrinking 4 samples to 2 gives scale 2, so output 0 lands at 0.5 * 2 - 0.5 = 0.5,
        // halfway between samples 0 and 1. Enlarging 2 to 4 puts output 0 at -0.25, which the
        // clamp moves to 0.
        const float position = std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.0f,
                                          static_cast<float>(sourceSize - 1));
        const int low = static_cast<int>(position);
        taps[i] = {low, std::min(low + 1, sourceSize - 1), position - static_cast<float>(low)};
    }
    return taps;
}

} // namespace

void MirrorColumns(Image& image) {
    RequireConsistent(image);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* row = image.pixels.data() + rowBytes * y;
        // Width 5 swaps columns 0 and 4, then 1 and 3, and leaves column 2 in place.
        for (int left = 0, right = image.width - 1; left < right; ++left, --right) {
            std::swap_ranges(row + left * 4, row + left * 4 + 4, row + right * 4);
        }
    }
}

Image ResizeBilinear(const Image& source, int width, int height) {
    RequireConsistent(source);
    if (source.width == 0 || source.height == 0) {
        throw std::invalid_argument("cannot resample an empty image");
    }
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("resample size must be positive");
    }
    const std::vector<Tap> columns = Taps(source.width, width);
    const std::vector<Tap> rows = Taps(source.height, height);
    Image target{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    auto at = [&source](int x, int y) {
        return source.pixels.data() + (static_cast<std::size_t>(y) * source.width + x) * 4;
    };
    std::uint8_t* out = target.pixels.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            const std::uint8_t* corners[4] = {at(column.low, row.low), at(column.high, row.low),
                                              at(column.low, row.high), at(column.high, row.high)};
            const float weights[4] = {(1 - column.weight) * (1 - row.weight),
                                      column.weight * (1 - row.weight), (1 - column.weight) * row.weight,
                                      column.weight * row.weight};
            float alpha = 0;
            float colour[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // The four weights sum to 1, so alpha stays within 0..255. Mixing an opaque pixel
                // of red 200 equally with a transparent one gives alpha 127.5 and a red sum of
                // 25500, and 25500 / 127.5 brings back 200.
                const float coverage = weights[k] * corners[k][3];
                alpha += coverage;
                for (int c = 0; c < 3; ++c) {
                    colour[c] += coverage * corners[k][c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                // With all contributing corners transparent there is no colour to recover, and the
                // test avoids a division by zero.
                out[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(colour[c] / alpha)) : 0;
            }
            out[3] = static_cast<std::uint8_t>(std::lround(alpha));
            out += 4;
        }
    }
    return target;
}

} // namespace Engine
