/*
 * Encodes text as a QR code with ZXing and paints the resulting matrix into an RGBA image, one
 * pixel per matrix cell.
 */
#include "Engine/Barcode/BarcodeWriter.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <cstddef>
#include <stdexcept>

namespace Engine {

Image BarcodeWriter::QrCode(const std::string& text, int size, int margin) {
    if (margin < 0) {
        throw std::invalid_argument("QR code margin is negative");
    }
    ZXing::BitMatrix matrix;
    try {
        matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                     .setEncoding(ZXing::CharacterSet::UTF8)
                     .setMargin(margin)
                     .encode(text, size, size);
    } catch (const std::exception& error) {
        throw std::invalid_argument(std::string("cannot encode a QR code: ") + error.what());
    }
    // The matrix sets the image size, since it can be larger than `size`. Every byte starts at
    // 255, which is opaque white, so the loop below only has to blacken the set cells.
    Image image{
        matrix.width(), matrix.height(),
        std::vector<std::uint8_t>(static_cast<std::size_t>(matrix.width()) * matrix.height() * 4, 255)};
    std::uint8_t* pixel = image.pixels.data();
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x, pixel += 4) {
            if (matrix.get(x, y)) {
                // The fourth byte, alpha, keeps its 255.
                pixel[0] = pixel[1] = pixel[2] = 0;
            }
        }
    }
    return image;
}

} // namespace Engine
