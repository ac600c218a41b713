#define ZX_USE_UTF8
#include "Engine/Barcode/BarcodeReader.h"

#include <ZXing/ReadBarcode.h>

#include <climits>
#include <cstddef>
#include <stdexcept>

namespace Engine {

namespace {
// Format names as the app reports them: upper case with underscores ("QR_CODE", "CODE_128").
std::string FormatName(ZXing::BarcodeFormat format) {
    switch (format) {
    case ZXing::BarcodeFormat::QRCode:
        return "QR_CODE";
    case ZXing::BarcodeFormat::MicroQRCode:
        return "MICRO_QR_CODE";
    case ZXing::BarcodeFormat::DataMatrix:
        return "DATA_MATRIX";
    case ZXing::BarcodeFormat::Aztec:
        return "AZTEC";
    case ZXing::BarcodeFormat::PDF417:
        return "PDF_417";
    case ZXing::BarcodeFormat::MaxiCode:
        return "MAXICODE";
    case ZXing::BarcodeFormat::Codabar:
        return "CODABAR";
    case ZXing::BarcodeFormat::Code39:
        return "CODE_39";
    case ZXing::BarcodeFormat::Code93:
        return "CODE_93";
    case ZXing::BarcodeFormat::Code128:
        return "CODE_128";
    case ZXing::BarcodeFormat::EAN8:
        return "EAN_8";
    case ZXing::BarcodeFormat::EAN13:
        return "EAN_13";
    case ZXing::BarcodeFormat::ITF:
        return "ITF";
    case ZXing::BarcodeFormat::UPCA:
        return "UPC_A";
    case ZXing::BarcodeFormat::UPCE:
        return "UPC_E";
    case ZXing::BarcodeFormat::DataBar:
        return "RSS_14";
    case ZXing::BarcodeFormat::DataBarExpanded:
        return "RSS_EXPANDED";
    default:
        return ZXing::ToString(format);
    }
}
} // namespace

std::optional<BarcodeResult> BarcodeReader::Decode(std::span<const std::uint8_t> pixels, int width,
                                                   int height, int rowStride) const {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("barcode image size is negative");
    }
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (rowStride < 0 || static_cast<std::size_t>(rowStride) < rowBytes) {
        throw std::invalid_argument("barcode image row stride is shorter than a row");
    }
    // The decoder addresses pixels with int offsets.
    if (static_cast<std::size_t>(rowStride) * height > INT_MAX) {
        throw std::invalid_argument("barcode image is too large");
    }
    if (pixels.size() < static_cast<std::size_t>(rowStride) * (height - 1) + rowBytes) {
        throw std::invalid_argument("barcode image buffer is smaller than its rows");
    }
    const auto hints = ZXing::DecodeHints().setTryRotate(false).setTryHarder(false);
    const ZXing::ImageView plain(pixels.data(), width, height, ZXing::ImageFormat::RGBX, rowStride);
    ZXing::Result result = ZXing::ReadBarcode(plain, hints);
    if (!result.isValid()) {
        // The decoder finds mirrored QR codes only about half the time, so look again with the
        // columns in reverse order, which turns a mirrored code into a plain one. A view with a
        // negative pixel step does this without copying the image.
        const ZXing::ImageView reversed(pixels.data() + (width - 1) * 4, width, height,
                                        ZXing::ImageFormat::RGBX, rowStride, -4);
        result = ZXing::ReadBarcode(reversed, hints);
    }
    if (!result.isValid()) {
        return std::nullopt;
    }
    return BarcodeResult{result.text(), FormatName(result.format())};
}

} // namespace Engine
