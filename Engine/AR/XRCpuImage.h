#pragma once

#include "Engine/Image/Image.h"
#include "Engine/Rendering/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

// A camera image on the CPU, as the AR camera hands it out. It is a handle: it keeps its frame alive
// while held, even when the camera has moved on to another frame, and counts as acquired until it is
// disposed (or destroyed, or overwritten by another acquisition). Coordinates count from the top-left
// pixel; rows run from top to bottom, as in Engine::Image.
class XRCpuImage {
public:
    // How the converted pixels are laid out relative to the input rectangle.
    enum class Transformation {
        None,
        // Columns in reverse order, rows kept: a left-right flip.
        MirrorAcrossVerticalAxis,
        // Rows in reverse order, columns kept: an upside-down flip.
        MirrorAcrossHorizontalAxis,
    };

    struct RectInt {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Dimensions {
        int width = 0;
        int height = 0;
    };

    // The input rectangle is scaled down to the output dimensions by averaging the block of input
    // pixels that falls on each output pixel; enlarging is not supported.
    struct ConversionParams {
        RectInt inputRect;
        Dimensions outputDimensions;
        TextureFormat outputFormat = TextureFormat::RGBA32;
        Transformation transformation = Transformation::None;
    };

    XRCpuImage() = default;
    ~XRCpuImage();
    XRCpuImage(XRCpuImage&& other) noexcept;
    XRCpuImage& operator=(XRCpuImage&& other) noexcept;
    XRCpuImage(const XRCpuImage&) = delete;
    XRCpuImage& operator=(const XRCpuImage&) = delete;

    // False for a default-constructed, moved-from or disposed image.
    bool Valid() const { return frame != nullptr; }

    // These throw std::logic_error on an image that is not valid.
    int Width() const;
    int Height() const;
    TextureFormat Format() const;

    // Bytes that Convert writes for these parameters. Throws std::invalid_argument for parameters
    // Convert would reject.
    std::size_t GetConvertedDataSize(const ConversionParams& params) const;

    // Writes the converted pixels to the start of `destination`, with no padding between rows.
    // Throws std::invalid_argument when the input rectangle leaves the image or is empty, an output
    // dimension is below 1 or larger than the input rectangle's, the output format is not RGBA32,
    // or `destination` is smaller than GetConvertedDataSize.
    void Convert(const ConversionParams& params, std::span<std::uint8_t> destination) const;

    // Releases the image; harmless when already released.
    void Dispose();

private:
    friend class ARCameraFeed;
    XRCpuImage(std::shared_ptr<const Image> frame, std::shared_ptr<int> outstanding);

    const Image& Frame() const;
    void Check(const ConversionParams& params) const;

    std::shared_ptr<const Image> frame;
    // Shared with the feed, which reports how many images are acquired and not yet released.
    std::shared_ptr<int> outstanding;
};

} // namespace Engine
