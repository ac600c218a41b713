#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Image/Image.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24, R8, BGRA32 };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// A 2D texture kept in CPU memory as RGBA32 pixels, rows bottom-to-top as texture coordinates run.
class Texture2D : public Asset {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    bool IsReadable() const { return readable; }
    void SetReadable(bool value) { readable = value; }
    TextureWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode value) { wrapMode = value; }

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Bilinear read at normalised coordinates, honouring the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    const std::vector<Color32>& Pixels() const { return pixels; }
    void SetPixels(std::vector<Color32> values);
    // The bytes in the texture's own format.
    std::vector<std::uint8_t> GetRawTextureData() const;
    // Uploads pending pixel changes; counted so that callers can be checked.
    void Apply() { ++applyCount; }
    int ApplyCount() const { return applyCount; }

    // Replaces size and pixels from PNG bytes; false (texture unchanged) on bad data.
    bool LoadImage(const std::string& pngBytes, std::string* error = nullptr);
    std::string EncodeToPNG() const;
    // Top-to-bottom RGBA32 rows, the order images are stored in.
    Image ToImage() const;
    void CopyFrom(const Image& image);

private:
    int width;
    int height;
    TextureFormat format;
    bool readable = true;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    std::vector<Color32> pixels;
    int applyCount = 0;
};

} // namespace Engine
