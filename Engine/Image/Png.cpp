/*
 * Converts between PNG bytes and RGBA images through libpng's simplified API. Decoding reads the
 * header, checks the size, and only then allocates and reads the pixels; encoding allocates an
 * upper bound for the output, writes into it and trims it. Each function keeps its libpng state in
 * a local PngImage, so early returns and exceptions release it. Decoding reports bad data through
 * its error argument, while encoding throws.
 */
#include "Engine/Image/Png.h"

#include <png.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

// Releases libpng's state on every path out of a read or write.
class PngImage {
public:
    PngImage() {
        // libpng expects the structure zeroed and its version set before first use; the zeroed
        // state also lets the destructor run when no read was begun.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    std::string Message() const { return image.message[0] != '\0' ? image.message : "unknown libpng error"; }

    png_image image;
};

} // namespace

std::optional<Image> DecodePng(const std::string& bytes, std::string& error) {
    PngImage png;
    if (bytes.empty()) {
        error = "PNG data is empty";
        return std::nullopt;
    }
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        error = "not a readable PNG: " + png.Message();
        return std::nullopt;
    }
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > PngMaxDimension ||
        png.image.height > PngMaxDimension) {
        error = "PNG size " + std::to_string(png.image.width) + "x" + std::to_string(png.image.height) +
                " is outside 1.." + std::to_string(PngMaxDimension);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which derives the byte count from the format: at most
    // 8192 * 8192 * 4 = 268435456 bytes here.
    png.image.format = PNG_FORMAT_RGBA;
    Image result{static_cast<int>(png.image.width), static_cast<int>(png.image.height), {}};
    result.pixels.resize(PNG_IMAGE_SIZE(png.image));
    // A row stride of 0 asks libpng for rows without padding, which is the layout Image uses.
    if (!png_image_finish_read(&png.image, nullptr, result.pixels.data(), 0, nullptr)) {
        error = "broken PNG data: " + png.Message();
        return std::nullopt;
    }
    error.clear();
    return result;
}

std::string EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("cannot encode an empty or inconsistent image as PNG");
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    std::string encoded(PNG_IMAGE_PNG_SIZE_MAX(png.image), '\0');
    png_alloc_size_t size = encoded.size();
    if (!png_image_write_to_memory(&png.image, encoded.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("PNG encoding failed: " + png.Message());
    }
    // By now libpng has replaced size with the number of bytes it wrote, so this cuts off the
    // unused tail.
    encoded.resize(size);
    return encoded;
}

} // namespace Engine
