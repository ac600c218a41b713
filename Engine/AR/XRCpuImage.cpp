/*
 * Counts the camera frames being held and scales parts of them down into RGBA32 bytes.
 * Constructing from a frame adds one to the shared counter and Dispose takes it off again, while a
 * move hands over frame and counter together, so one acquisition is counted once. Convert reaches
 * Check and Frame through GetConvertedDataSize, so a disposed image or bad parameters throw before
 * a byte is written. It then averages blocks of input pixels, in HalveExactly for an exact halving
 * and with running sums for other sizes.
 */
#include "Engine/AR/XRCpuImage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// The common case of halving an even-sized rectangle: every output pixel averages a 2 x 2 block,
// with none of the general path's per-pixel divisions.
void HalveExactly(const Image& image, const XRCpuImage::RectInt& in, std::uint8_t* destination,
                  bool reverseColumns, bool reverseRows) {
    const int outWidth = in.width / 2;
    const int outHeight = in.height / 2;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const std::size_t outStride = static_cast<std::size_t>(outWidth) * 4;
    for (int oy = 0; oy < outHeight; ++oy) {
        const std::uint8_t* top = image.pixels.data() + static_cast<std::size_t>(in.y + 2 * oy) * stride +
                                  static_cast<std::size_t>(in.x) * 4;
        // The caller has made sure that the input height is exactly twice the output height, so
        // this second row is still inside the rectangle.
        const std::uint8_t* bottom = top + stride;
        std::uint8_t* outRow =
            destination + static_cast<std::size_t>(reverseRows ? outHeight - 1 - oy : oy) * outStride;
        for (int ox = 0; ox < outWidth; ++ox) {
            // One output pixel covers two input pixels of 4 bytes across, hence steps of 8; a[c]
            // and a[c + 4] are the same channel of neighbouring pixels.
            const std::uint8_t* a = top + static_cast<std::size_t>(ox) * 8;
            const std::uint8_t* b = bottom + static_cast<std::size_t>(ox) * 8;
            std::uint8_t* pixel =
                outRow + static_cast<std::size_t>(reverseColumns ? outWidth - 1 - ox : ox) * 4;
            for (int c = 0; c < 4; ++c) {
                // Adding 2 before the shift rounds to nearest, halves upwards: 10, 10, 11 and 11
                // add up to 42, and (42 + 2) >> 2 is 11. The general path rounds the same way, so
                // both give equal results for a 2 x 2 block.
                pixel[c] = static_cast<std::uint8_t>((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) >> 2);
            }
        }
    }
}

} // namespace

XRCpuImage::XRCpuImage(std::shared_ptr<const Image> frame, std::shared_ptr<int> outstanding)
    : frame(std::move(frame)), outstanding(std::move(outstanding)) {
    // `this->` matters here: the plain name is the parameter, which has been moved from and is
    // null by now. The counter passed in must not be null.
    ++*this->outstanding;
}

XRCpuImage::~XRCpuImage() {
    Dispose();
}

XRCpuImage::XRCpuImage(XRCpuImage&& other) noexcept
    : frame(std::move(other.frame)), outstanding(std::move(other.outstanding)) {
    // The counter stays as it is, because the acquisition passes to the new object; `other` is
    // left with nothing to release.
    other.frame.reset();
    other.outstanding.reset();
}

XRCpuImage& XRCpuImage::operator=(XRCpuImage&& other) noexcept {
    if (this != &other) {
        // The frame held so far is released before the new one is taken over. Without the
        // self-check above, moving an image onto itself would dispose its own frame.
        Dispose();
        frame = std::exchange(other.frame, nullptr);
        outstanding = std::exchange(other.outstanding, nullptr);
    }
    return *this;
}

void XRCpuImage::Dispose() {
    if (frame && outstanding) {
        // Runs once per acquisition, since both pointers are cleared below and a second Dispose or
        // the destructor finds nothing. The counter is a plain int, so images that share it must
        // not be acquired or released on several threads at once.
        --*outstanding;
    }
    frame.reset();
    outstanding.reset();
}

const Image& XRCpuImage::Frame() const {
    if (!frame) {
        throw std::logic_error("the camera image was disposed or never acquired");
    }
    return *frame;
}

int XRCpuImage::Width() const {
    return Frame().width;
}

int XRCpuImage::Height() const {
    return Frame().height;
}

TextureFormat XRCpuImage::Format() const {
    // Called only for its check, so that an image that is not valid throws here too.
    Frame();
    return TextureFormat::RGBA32;
}

void XRCpuImage::Check(const ConversionParams& params) const {
    const Image& image = Frame();
    const RectInt& in = params.inputRect;
    // 64-bit sums, so that huge offsets cannot wrap around into the image.
    if (in.x < 0 || in.y < 0 || in.width < 1 || in.height < 1 ||
        static_cast<long long>(in.x) + in.width > image.width ||
        static_cast<long long>(in.y) + in.height > image.height) {
        throw std::invalid_argument("conversion input rectangle is empty or leaves the camera image");
    }
    const Dimensions& out = params.outputDimensions;
    // With the output no larger than the input, every output pixel gets at least one input row and
    // column, so Convert never divides by a count of zero.
    if (out.width < 1 || out.height < 1 || out.width > in.width || out.height > in.height) {
        throw std::invalid_argument(
            "conversion output dimensions must lie between 1 and the input rectangle's");
    }
    if (params.outputFormat != TextureFormat::RGBA32) {
        throw std::invalid_argument("camera images convert to RGBA32 only");
    }
}

std::size_t XRCpuImage::GetConvertedDataSize(const ConversionParams& params) const {
    Check(params);
    // The cast on the first factor makes the whole product a std::size_t, not an int.
    return static_cast<std::size_t>(params.outputDimensions.width) * params.outputDimensions.height * 4;
}

void XRCpuImage::Convert(const ConversionParams& params, std::span<std::uint8_t> destination) const {
    const std::size_t size = GetConvertedDataSize(params);
    // A larger buffer is accepted, and the bytes past `size` are left as they were.
    if (destination.size() < size) {
        throw std::invalid_argument("conversion buffer is smaller than the converted image");
    }
    // GetConvertedDataSize has already been through Frame, so `frame` is not null here.
    const Image& image = *frame;
    const RectInt& in = params.inputRect;
    const int outWidth = params.outputDimensions.width;
    const int outHeight = params.outputDimensions.height;
    const bool reverseColumns = params.transformation == Transformation::MirrorAcrossVerticalAxis;
    const bool reverseRows = params.transformation == Transformation::MirrorAcrossHorizontalAxis;
    if (in.width == 2 * outWidth && in.height == 2 * outHeight) {
        HalveExactly(image, in, destination.data(), reverseColumns, reverseRows);
        return;
    }

    // Output column i averages input columns [columnStart[i], columnStart[i + 1]); the blocks tile
    // the input rectangle exactly, so no input pixel is lost or counted twice.
    std::vector<int> columnStart(static_cast<std::size_t>(outWidth) + 1);
    for (int i = 0; i <= outWidth; ++i) {
        // Scaling 5 columns from x = 0 down to 2 gives the starts 0, 2 and 5: output 0 averages
        // columns 0 and 1, output 1 columns 2 to 4. The product is 64-bit so that large widths do
        // not overflow.
        columnStart[i] = in.x + static_cast<int>(static_cast<long long>(i) * in.width / outWidth);
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const std::size_t outStride = static_cast<std::size_t>(outWidth) * 4;
    // One sum per channel and output column, cleared for each output row. This lets the input be
    // read row by row in memory order.
    std::vector<std::uint64_t> sums(outStride);

    for (int oy = 0; oy < outHeight; ++oy) {
        const int y0 = in.y + static_cast<int>(static_cast<long long>(oy) * in.height / outHeight);
        // The same formula with oy + 1, so each block of rows ends where the next begins.
        const int y1 = in.y + static_cast<int>(static_cast<long long>(oy + 1) * in.height / outHeight);
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * stride;
            for (int ox = 0; ox < outWidth; ++ox) {
                std::uint64_t* sum = &sums[static_cast<std::size_t>(ox) * 4];
                for (int x = columnStart[ox]; x < columnStart[ox + 1]; ++x) {
                    const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
                    sum[0] += pixel[0];
                    sum[1] += pixel[1];
                    sum[2] += pixel[2];
                    sum[3] += pixel[3];
                }
            }
        }
        // Mirroring changes only where a result is written, not which pixels are averaged: with 3
        // output rows reversed, row 0 goes to row 2.
        const int targetRow = reverseRows ? outHeight - 1 - oy : oy;
        std::uint8_t* outRow = destination.data() + static_cast<std::size_t>(targetRow) * outStride;
        for (int ox = 0; ox < outWidth; ++ox) {
            // Worked out per pixel because blocks can differ in size when the division leaves a
            // remainder.
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) *
                                        static_cast<std::uint64_t>(columnStart[ox + 1] - columnStart[ox]);
            const int targetColumn = reverseColumns ? outWidth - 1 - ox : ox;
            std::uint8_t* pixel = outRow + static_cast<std::size_t>(targetColumn) * 4;
            const std::uint64_t* sum = &sums[static_cast<std::size_t>(ox) * 4];
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to nearest: a sum of 100 over 6 pixels gives (100 +
                // 3) / 6 = 17, where plain division would give 16.
                pixel[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
}

} // namespace Engine
