/*
 * Checks PNG encoding and decoding between RGBA images and byte strings. Seeded noise images go
 * through the encoder and are decoded again, or their encoded bytes are first cut, altered or
 * given a false size. Decoding reports bad input through an empty result and a filled error text,
 * while encoding an unusable image throws. libpng and zlib are used directly to build inputs that
 * the engine's encoder does not produce.
 */
#include "Engine/Image/Png.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using Engine::Image;

Image Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    // The cast comes before the multiplication so that the byte count is computed in std::size_t
    // rather than int.
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (auto& byte : image.pixels) {
        // Alpha is random too, so a round trip also shows that colour survives under partly or
        // fully transparent pixels.
        byte = static_cast<std::uint8_t>(random());
    }
    return image;
}

void PutBigEndian(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // The shifts are 24, 16, 8 and 0, which puts the highest byte first as PNG requires.
        bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

// A valid PNG whose header claims the given size; the CRC is fixed up so only the size is wrong.
std::string WithClaimedSize(std::uint32_t width, std::uint32_t height) {
    std::string png = Engine::EncodePng(Noise(1, 1, 1));
    // signature (8), IHDR length (4), "IHDR" (4), width, height, five more fields, CRC.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    const auto* chunk = reinterpret_cast<const Bytef*>(png.data() + 12);
    // A chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset 12,
    // which puts the CRC at 12 + 17 = 29.
    PutBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, chunk, 17)));
    return png;
}

TEST(Png, RoundTripKeepsEveryPixel) {
    for (auto [width, height] : {std::pair{1, 1}, {3, 2}, {17, 5}, {64, 64}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Image original = Noise(width, height, static_cast<unsigned>(width * 31 + height));
        std::string error;
        const std::optional<Image> decoded = Engine::DecodePng(Engine::EncodePng(original), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->pixels, original.pixels);
    }
}

TEST(Png, GreyPngDecodesToOpaqueRgba) {
    const std::uint8_t grey[] = {0, 90, 255};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    std::string bytes(1024, '\0');
    // Goes in as the buffer's capacity and comes back as the number of bytes written, which the
    // resize below relies on.
    png_alloc_size_t size = bytes.size();
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey, 0, nullptr));
    bytes.resize(size);

    std::string error;
    const std::optional<Image> decoded = Engine::DecodePng(bytes, error);
    ASSERT_TRUE(decoded) << error;
    // Each grey value fills red, green and blue, and alpha becomes 255: 90 turns into 90, 90, 90,
    // 255.
    EXPECT_EQ(decoded->pixels,
              (std::vector<std::uint8_t>{0, 0, 0, 255, 90, 90, 90, 255, 255, 255, 255, 255}));
}

TEST(Png, RejectsGarbageAndDamagedData) {
    const std::string valid = Engine::EncodePng(Noise(16, 16, 7));
    std::string flipped = valid;
    // Noise hardly compresses, so the middle byte lies within the image data, well away from the
    // header.
    flipped[valid.size() / 2] ^= 0x5a;
    // The two prefixes end after the 8-byte signature and after the complete header chunk, at 8 +
    // 25 = 33 bytes.
    const std::string cases[] = {
        "", "not a png at all", std::string(64, '\0'), valid.substr(0, 8), valid.substr(0, 33), flipped};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        std::string error;
        EXPECT_FALSE(Engine::DecodePng(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Png, RejectsEveryTruncation) {
    const std::string valid = Engine::EncodePng(Noise(16, 16, 9));
    // The closing IEND chunk takes 12 bytes, so even the longest prefix tried lacks at least one
    // byte of what comes before it.
    for (std::size_t length = 0; length + 12 < valid.size(); ++length) {
        std::string error;
        EXPECT_FALSE(Engine::DecodePng(valid.substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(Png, RejectsClaimedSizesBeyondTheCap) {
    const std::uint32_t cap = Engine::PngMaxDimension;
    // Each side is exceeded alone by one, then both together; the last size would need
    // 40,000,000,000 bytes of pixels.
    for (auto [width, height] : {std::pair{cap + 1, 1u}, {1u, cap + 1}, {100000u, 100000u}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        std::string error;
        EXPECT_FALSE(Engine::DecodePng(WithClaimedSize(width, height), error));
        EXPECT_THAT(error, testing::HasSubstr(std::to_string(width) + "x" + std::to_string(height)));
    }
}

TEST(Png, AcceptsTheCapItself) {
    const Image row = Noise(Engine::PngMaxDimension, 1, 3);
    std::string error;
    const std::optional<Image> decoded = Engine::DecodePng(Engine::EncodePng(row), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->pixels, row.pixels);
}

TEST(Png, EncodeRejectsEmptyOrInconsistentImages) {
    EXPECT_THROW(Engine::EncodePng(Image{}), std::invalid_argument);
    // One byte short of the 2 * 2 * 4 = 16 that the size calls for.
    EXPECT_THROW(Engine::EncodePng(Image{2, 2, std::vector<std::uint8_t>(15)}), std::invalid_argument);
}

} // namespace
