/*
 * Keeps pixels as RGBA in one array, row after row with the bottom row first, and converts at the
 * edges. Images run top to bottom, so ToImage and CopyFrom flip the rows, and PNG saving and
 * loading pass through them. The format shapes the bytes of GetRawTextureData, while the stored
 * pixels stay RGBA whatever it is.
 */
#include "Engine/Rendering/Texture2D.h"

#include "Engine/Image/Png.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

Texture2D::Texture2D(int w, int h, TextureFormat f)
    : width(std::max(w, 0)), height(std::max(h, 0)), format(f) {
    // Starts as opaque black. A negative size has become 0 above, which gives an empty array.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 255});
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty texture has no pixel to wrap to, and the remainders below would divide by zero.
    if (width == 0 || height == 0) {
        return {};
    }
    auto wrap = [&](int v, int size) {
        switch (wrapMode) {
        case TextureWrapMode::Clamp:
            return std::clamp(v, 0, size - 1);
        // Every second repeat runs backwards. With size 4 the period is 8: -1 becomes 7 and then
        // 0, and 5 becomes 2.
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            int m = ((v % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
            break;
        }
        // In C++ the remainder of a negative number is negative or zero, so size is added and the
        // remainder taken again: with size 4, -1 becomes 3.
        return ((v % size) + size) % size;
    };
    x = wrap(x, width);
    y = wrap(y, height);
    return pixels[static_cast<std::size_t>(y) * width + x];
}

// Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an even
// blend of columns 1 and 2. At u = 0, x0 is -1, and the wrap mode picks that neighbour.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    float fx = u * width - 0.5f;
    float fy = v * height - 0.5f;
    // Floor rather than a plain cast, which would round -0.5 up to 0 and make the blend weight
    // negative.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0;
    float ty = fy - y0;
    Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0), c01 = GetPixel(x0, y0 + 1),
          c11 = GetPixel(x0 + 1, y0 + 1);
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t};
    };
    return mix(mix(c00, c10, tx), mix(c01, c11, tx), ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Writes outside the texture are dropped; unlike reads, they do not follow the wrap mode.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    pixels[static_cast<std::size_t>(y) * width + x] = Color32::FromColor(color);
}

void Texture2D::SetPixels(std::vector<Color32> values) {
    if (values.size() != pixels.size()) {
        throw std::invalid_argument("pixel count does not match the texture size");
    }
    pixels = std::move(values);
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    std::vector<std::uint8_t> out;
    for (const Color32& p : pixels) {
        switch (format) {
        case TextureFormat::RGBA32:
            out.insert(out.end(), {p.r, p.g, p.b, p.a});
            break;
        case TextureFormat::ARGB32:
            out.insert(out.end(), {p.a, p.r, p.g, p.b});
            break;
        case TextureFormat::BGRA32:
            out.insert(out.end(), {p.b, p.g, p.r, p.a});
            break;
        case TextureFormat::RGB24:
            out.insert(out.end(), {p.r, p.g, p.b});
            break;
        case TextureFormat::R8:
            out.push_back(p.r);
            break;
        }
    }
    return out;
}

Image Texture2D::ToImage() const {
    Image image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Image row 0 is the top, which is the last row here: with height 3, y = 0 reads row
            // 2.
            const Color32& p = pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
            std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            image.pixels[at] = p.r;
            image.pixels[at + 1] = p.g;
            image.pixels[at + 2] = p.b;
            image.pixels[at + 3] = p.a;
        }
    }
    return image;
}

// Takes on the image's size and expects four bytes per pixel in it. Format and wrap mode stay as
// they were.
void Texture2D::CopyFrom(const Image& image) {
    width = image.width;
    height = image.height;
    pixels.assign(static_cast<std::size_t>(width) * height, Color32{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            pixels[static_cast<std::size_t>(y) * width + x] = {image.pixels[at], image.pixels[at + 1],
                                                               image.pixels[at + 2], image.pixels[at + 3]};
        }
    }
}

bool Texture2D::LoadImage(const std::string& pngBytes, std::string* error) {
    std::string problem;
    // Decoding finishes before any member changes, so bad data cannot leave a half-replaced
    // texture.
    auto image = DecodePng(pngBytes, problem);
    if (!image) {
        if (error) {
            *error = problem;
        }
        return false;
    }
    CopyFrom(*image);
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    return EncodePng(ToImage());
}

} // namespace Engine
