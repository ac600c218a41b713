/*
 * Round-trips codes through the barcode writer and reader: each test renders an image in memory,
 * may flip it with MirrorColumns or repack its rows, and checks the text and format that come
 * back. Reader calls return an optional that is empty when no code is found, while impossible
 * sizes or buffers throw. Pixels are four bytes each with opaque alpha. MirrorColumns works in
 * place, so the unflipped decode has to run before the flipped one.
 */
#include "Engine/Barcode/BarcodeReader.h"
#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Image/Image.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::BarcodeReader;
using Engine::BarcodeWriter;
using Engine::Image;

// Assumes tightly packed rows, so the stride is exactly four bytes per pixel; tests with padding
// or odd sizes call the reader directly.
std::optional<Engine::BarcodeResult> Decode(const Image& image) {
    return BarcodeReader().Decode(image.pixels, image.width, image.height, image.width * 4);
}

// Texts whose codes the decoder reads mirrored on its own and texts whose codes it does not.
TEST(BarcodeReader, ReadsPlainAndMirroredQrCodes) {
    const std::string texts[] = {"https://campaigns.example/app/?ABC123",
                                 "https://campaigns.example/app/?spring-festival",
                                 "7",
                                 "MORVANE",
                                 "Grüße aus Köln ✓ 日本",
                                 std::string(300, 'x')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Image code = BarcodeWriter::QrCode(text, 240, 4);
        auto plain = Decode(code);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->text, text);
        EXPECT_EQ(plain->format, "QR_CODE");
        // Changes the same image that was just decoded, so swapping the two halves of this loop
        // would leave the plain case untested.
        Engine::MirrorColumns(code);
        auto mirrored = Decode(code);
        ASSERT_TRUE(mirrored);
        EXPECT_EQ(mirrored->text, text);
        EXPECT_EQ(mirrored->format, "QR_CODE");
    }
}

TEST(BarcodeWriter, MakesOpaqueBlackAndWhiteImageOfTheAskedSize) {
    const Image code = BarcodeWriter::QrCode("size", 100, 2);
    EXPECT_EQ(code.width, 100);
    EXPECT_EQ(code.height, 100);
    ASSERT_EQ(code.pixels.size(), 100u * 100 * 4);
    bool sawBlack = false;
    // Steps one whole pixel at a time: equal colour bytes prove grey, and the fourth byte must be
    // fully opaque.
    for (std::size_t i = 0; i < code.pixels.size(); i += 4) {
        const std::uint8_t level = code.pixels[i];
        ASSERT_TRUE(level == 0 || level == 255);
        ASSERT_EQ(code.pixels[i + 1], level);
        ASSERT_EQ(code.pixels[i + 2], level);
        ASSERT_EQ(code.pixels[i + 3], 255);
        sawBlack |= level == 0;
    }
    // Without this, an entirely white image would pass the loop above.
    EXPECT_TRUE(sawBlack);
    EXPECT_GT(BarcodeWriter::QrCode(std::string(500, 'y'), 10, 1).width, 10) << "grows to fit the code";
    // Lowercase text needs byte mode, where the largest QR code holds 2953 bytes, so 5000 cannot
    // fit at any image size and growing is no way out.
    EXPECT_THROW(BarcodeWriter::QrCode(std::string(5000, 'z'), 100, 1), std::invalid_argument);
    EXPECT_THROW(BarcodeWriter::QrCode("x", -5, 1), std::invalid_argument);
    EXPECT_THROW(BarcodeWriter::QrCode("x", 100, -1), std::invalid_argument);
}

// Rows are read through the stride, so whatever sits in the padding must not matter, in either pass
// (the decoder does not read this code mirrored on its own).
TEST(BarcodeReader, HonoursTheRowStride) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        Image code = BarcodeWriter::QrCode("MORVANE", 180, 4);
        if (mirrored) {
            Engine::MirrorColumns(code);
        }
        // For a width of 180 this gives 756 bytes instead of 720, so a reader that assumed packed
        // rows would drift nine pixels further on every row.
        const int stride = code.width * 4 + 36;
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * code.height, 0);
        for (int y = 0; y < code.height; ++y) {
            std::copy_n(code.pixels.begin() + y * code.width * 4, code.width * 4,
                        padded.begin() + y * stride);
        }
        auto result = BarcodeReader().Decode(padded, code.width, code.height, stride);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, "MORVANE");
    }
}

TEST(BarcodeReader, FindsNothingWithoutACode) {
    // The fixed seed yields the same noise on each run, so a chance detection cannot come and go.
    std::mt19937 random(5);
    Image noise{320, 240, std::vector<std::uint8_t>(320 * 240 * 4)};
    for (auto& byte : noise.pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    const Image white{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    EXPECT_FALSE(Decode(noise));
    EXPECT_FALSE(Decode(white));
    // An empty buffer with zero sizes is consistent, so it means no code rather than an error.
    EXPECT_FALSE(BarcodeReader().Decode({}, 0, 0, 0));
}

TEST(BarcodeReader, RejectsInconsistentBuffers) {
    // Holds 400 bytes, exactly ten rows of 40; each call below breaks one relation between buffer,
    // size and stride.
    const std::vector<std::uint8_t> pixels(10 * 10 * 4, 255);
    const BarcodeReader reader;
    EXPECT_THROW(reader.Decode(pixels, -1, 10, 40), std::invalid_argument);
    EXPECT_THROW(reader.Decode(pixels, 10, 10, 39), std::invalid_argument);
    EXPECT_THROW(reader.Decode(pixels, 10, 11, 40), std::invalid_argument);
    EXPECT_THROW(reader.Decode(pixels, 10, 10, -40), std::invalid_argument);
    // 40 times 2^30 is a multiple of 2^32, so a size check done in 32 bits would wrap to zero and
    // accept this height.
    EXPECT_THROW(reader.Decode(pixels, 10, 1 << 30, 40), std::invalid_argument);
}

TEST(BarcodeReader, ReportsOtherFormatsByName) {
    const ZXing::BitMatrix bars =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128).setMargin(20).encode("MORVANE-128", 400, 100);
    Image image{bars.width(), bars.height(),
                std::vector<std::uint8_t>(bars.width() * bars.height() * 4, 255)};
    for (int y = 0; y < bars.height(); ++y) {
        for (int x = 0; x < bars.width(); ++x) {
            if (bars.get(x, y)) {
                // Blackens the three colour bytes of a bar pixel and leaves its alpha at 255.
                std::fill_n(image.pixels.begin() + (y * bars.width() + x) * 4, 3, 0);
            }
        }
    }
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        if (mirrored) {
            Engine::MirrorColumns(image);
        }
        auto result = Decode(image);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, "MORVANE-128");
        EXPECT_EQ(result->format, "CODE_128");
    }
}

} // namespace
