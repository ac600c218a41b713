/*
 * Checks column mirroring and bilinear resizing on tiny RGBA images stored as row-major bytes,
 * four per pixel. Each test builds its input from a list of pixels, runs one engine function on it
 * and compares single pixels or the whole buffer. The expected bytes are worked out by hand, so
 * they pin down where samples are taken, how results round and how alpha weights colour.
 */
#include "Engine/Image/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Image;
using Pixel = std::vector<std::uint8_t>;

// The list is taken row by row from the top, and its length is not checked against width times
// height.
Image FromPixels(int width, int height, const std::vector<Pixel>& pixels) {
    Image image{width, height, {}};
    for (const Pixel& pixel : pixels) {
        image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
    }
    return image;
}

Pixel At(const Image& image, int x, int y) {
    // In a 3-wide image, pixel (1, 1) is number 1 * 3 + 1 = 4 and starts at byte 16.
    auto first = image.pixels.begin() + (y * image.width + x) * 4;
    return Pixel(first, first + 4);
}

TEST(ImageMirror, ReversesColumnsAndKeepsRows) {
    const Pixel a{1, 2, 3, 4}, b{5, 6, 7, 8}, c{9, 10, 11, 12}, d{13, 14, 15, 16};
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        const std::vector<Pixel> row0{a, b, c}, row1{d, c, b};
        std::vector<Pixel> pixels(row0.begin(), row0.begin() + width);
        pixels.insert(pixels.end(), row1.begin(), row1.begin() + width);
        Image image = FromPixels(width, 2, pixels);
        Engine::MirrorColumns(image);
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(At(image, x, 0), row0[width - 1 - x]);
            EXPECT_EQ(At(image, x, 1), row1[width - 1 - x]);
        }
    }
}

TEST(ImageMirror, RejectsBufferOfWrongSize) {
    // A 2x2 image needs 16 bytes, so 12 is one pixel short.
    Image image{2, 2, std::vector<std::uint8_t>(12)};
    EXPECT_THROW(Engine::MirrorColumns(image), std::invalid_argument);
}

TEST(ImageResize, InterpolatesBetweenPixelCentres) {
    const Image source = FromPixels(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}});
    const Image wide = Engine::ResizeBilinear(source, 4, 1);
    ASSERT_EQ(wide.width, 4);
    ASSERT_EQ(wide.height, 1);
    // Target centres fall at source positions -0.25, 0.25, 0.75 and 1.25. The outer two clamp to
    // the edge pixels; the inner ones give 63.75 and 191.25, rounded to 64 and 191.
    const std::uint8_t expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(At(wide, x, 0), (Pixel{expected[x], expected[x], expected[x], 255})) << x;
    }
}

TEST(ImageResize, HalvingAveragesEachBlock) {
    const Image source = FromPixels(4, 2,
                                    {{0, 0, 0, 255},
                                     {100, 40, 0, 255},
                                     {10, 10, 10, 255},
                                     {10, 10, 10, 255},
                                     {200, 0, 40, 255},
                                     {100, 0, 0, 255},
                                     {10, 10, 10, 255},
                                     {50, 10, 10, 255}});
    const Image half = Engine::ResizeBilinear(source, 2, 1);
    // Red is (0 + 100 + 200 + 100) / 4 = 100, while green and blue are each 40 / 4 = 10.
    EXPECT_EQ(At(half, 0, 0), (Pixel{100, 10, 10, 255}));
    EXPECT_EQ(At(half, 1, 0), (Pixel{20, 10, 10, 255}));
}

TEST(ImageResize, SameSizeIsIdentity) {
    const Image source = FromPixels(3, 1, {{1, 2, 3, 4}, {50, 60, 70, 80}, {255, 0, 255, 128}});
    EXPECT_EQ(Engine::ResizeBilinear(source, 3, 1).pixels, source.pixels);
}

TEST(ImageResize, TransparentPixelsDoNotTintNeighbours) {
    const Image source = FromPixels(2, 1, {{255, 0, 0, 255}, {0, 255, 0, 0}});
    const Image wide = Engine::ResizeBilinear(source, 4, 1);
    // Alpha blends to 255 * 0.75 = 191, but the colour stays pure red because the green pixel has
    // zero alpha and so no weight.
    EXPECT_EQ(At(wide, 1, 0), (Pixel{255, 0, 0, 191}));
    EXPECT_EQ(At(wide, 2, 0), (Pixel{255, 0, 0, 64}));
}

TEST(ImageResize, RejectsBadArguments) {
    const Image source = FromPixels(1, 1, {{1, 2, 3, 4}});
    EXPECT_THROW(Engine::ResizeBilinear(source, 0, 1), std::invalid_argument);
    EXPECT_THROW(Engine::ResizeBilinear(source, 1, -1), std::invalid_argument);
    EXPECT_THROW(Engine::ResizeBilinear(Image{}, 1, 1), std::invalid_argument);
    EXPECT_THROW(Engine::ResizeBilinear(Image{1, 1, {}}, 1, 1), std::invalid_argument);
}

} // namespace
