/*
 * Checks how a camera image is cropped, shrunk and mirrored into a caller's buffer. Frames are
 * synthetic, with each pixel's colour derived from its position, so an output value shows which
 * input pixels went into it. Acquire() feeds such a frame to the camera and takes it back as a CPU
 * image, which the tests convert and compare with computed values. Invalid requests must throw and
 * leave the buffer alone.
 */
#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/XRCpuImage.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Fixtures/TestWorld.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::XRCpuImage;
using Transformation = Engine::XRCpuImage::Transformation;

// Each pixel tells where it is: red 10 x column, green 10 x row, so that block averages stay exact.
Engine::Image Coordinates(int width, int height) {
    Engine::Image image{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // The cast wraps from column 26 on, where 260 becomes 4. The 8 x 6 frames stay far
            // below that, while the wide frame further down has to allow for it.
            p[0] = static_cast<std::uint8_t>(10 * x);
            p[1] = static_cast<std::uint8_t>(10 * y);
            // Blue and alpha are the same everywhere, so averaging and mirroring must leave them
            // unchanged, and swapped channels would show.
            p[2] = 7;
            p[3] = 255;
        }
    }
    return image;
}

class XRCpuImageTest : public Morvane::Testing::TestWorld {
public:
    XRCpuImageTest() {
        camera = &TestScene().CreateObject("AR Camera").AddComponent<Engine::ARCameraManager>();
    }

    // The frame has to be set first, since the camera hands out the latest one it was given.
    XRCpuImage Acquire(Engine::Image frame) {
        World().GetService<Engine::ARCameraFeed>().SetFrame(std::move(frame));
        XRCpuImage image;
        EXPECT_TRUE(camera->TryAcquireLatestCpuImage(image));
        return image;
    }

    Engine::ARCameraManager* camera;
};

struct ConversionCase {
    std::string name;
    XRCpuImage::ConversionParams params;
    // Expected red and green of output pixel (x, y).
    std::function<int(int, int)> red;
    std::function<int(int, int)> green;
};

TEST_F(XRCpuImageTest, ConvertsRectangleSizeAndMirrorAsAsked) {
    // With half size, output column 1 averages input columns 2 and 3: (20 + 30) / 2 = 25, which is
    // 20 * 1 + 5. Mirroring comes on top: with the rectangle starting at column 2, output column 0
    // of 2 takes input columns 4 and 5 and gives 45.
    const std::vector<ConversionCase> cases = {
        {"whole image, same size",
         {{0, 0, 8, 6}, {8, 6}, Engine::TextureFormat::RGBA32, Transformation::None},
         [](int x, int) { return 10 * x; },
         [](int, int y) { return 10 * y; }},
        {"half size averages 2x2 blocks",
         {{0, 0, 8, 6}, {4, 3}, Engine::TextureFormat::RGBA32, Transformation::None},
         [](int x, int) { return 20 * x + 5; },
         [](int, int y) { return 20 * y + 5; }},
        {"half size mirrored across the vertical axis",
         {{0, 0, 8, 6}, {4, 3}, Engine::TextureFormat::RGBA32, Transformation::MirrorAcrossVerticalAxis},
         [](int x, int) { return 20 * (3 - x) + 5; },
         [](int, int y) { return 20 * y + 5; }},
        {"mirrored across the horizontal axis",
         {{0, 0, 8, 6}, {8, 6}, Engine::TextureFormat::RGBA32, Transformation::MirrorAcrossHorizontalAxis},
         [](int x, int) { return 10 * x; },
         [](int, int y) { return 10 * (5 - y); }},
        {"input rectangle",
         {{2, 1, 4, 4}, {4, 4}, Engine::TextureFormat::RGBA32, Transformation::None},
         [](int x, int) { return 10 * (x + 2); },
         [](int, int y) { return 10 * (y + 1); }},
        {"input rectangle, half size, mirrored",
         {{2, 1, 4, 4}, {2, 2}, Engine::TextureFormat::RGBA32, Transformation::MirrorAcrossVerticalAxis},
         [](int x, int) { return 10 * (2 + 2 * (1 - x)) + 5; },
         [](int, int y) { return 10 * (1 + 2 * y) + 5; }},
        // 7 columns into 3: blocks of 2, 2 and 3; 5 rows into 2: blocks of 2 and 3.
        {"uneven blocks tile the rectangle",
         {{0, 0, 7, 5}, {3, 2}, Engine::TextureFormat::RGBA32, Transformation::None},
         [](int x, int) {
             // Columns 0 to 1 average to 5, columns 2 to 3 to 25, and columns 4 to 6 to 50.
             return std::vector{5, 25, 50}[x];
         },
         [](int, int y) {
             // Rows 0 to 1 average to 5, and rows 2 to 4 to 30.
             return std::vector{5, 30}[y];
         }},
    };
    XRCpuImage image = Acquire(Coordinates(8, 6));
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = c.params.outputDimensions.width, height = c.params.outputDimensions.height;
        ASSERT_EQ(image.GetConvertedDataSize(c.params), static_cast<std::size_t>(width) * height * 4);
        // Starts at zero, so a pixel that the conversion skipped fails the checks for blue 7 and
        // alpha 255.
        std::vector<std::uint8_t> buffer(image.GetConvertedDataSize(c.params), 0);
        image.Convert(c.params, buffer);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = &buffer[(static_cast<std::size_t>(y) * width + x) * 4];
                EXPECT_EQ(p[0], c.red(x, y)) << "at " << x << "," << y;
                EXPECT_EQ(p[1], c.green(x, y)) << "at " << x << "," << y;
                EXPECT_EQ(p[2], 7);
                EXPECT_EQ(p[3], 255);
            }
        }
    }
}

TEST_F(XRCpuImageTest, OddCameraSizeHalvesWithTheRemainderDropped) {
    XRCpuImage image = Acquire(Coordinates(1281, 721));
    // Integer division makes 640 x 360 out of 1281 x 721. The odd column and row are not cut off;
    // they make some blocks larger.
    const XRCpuImage::ConversionParams params{{0, 0, image.Width(), image.Height()},
                                              {image.Width() / 2, image.Height() / 2},
                                              Engine::TextureFormat::RGBA32,
                                              Transformation::MirrorAcrossVerticalAxis};
    ASSERT_EQ(image.GetConvertedDataSize(params), 640u * 360u * 4u);
    std::vector<std::uint8_t> buffer(image.GetConvertedDataSize(params), 0);
    image.Convert(params, buffer);
    // The last output column, mirrored to the left edge, averages the last three input columns of
    // the first rows: it reaches the image's right edge and no further.
    const auto expectRed = [](int column) { return static_cast<std::uint8_t>(10 * column); };
    // The block is three columns wide and two rows high, and red is the same in both rows, hence
    // the factor 2: 482 * 2 = 964.
    const int lastThree = (expectRed(1278) + expectRed(1279) + expectRed(1280)) * 2;
    // Adding half the divisor rounds to nearest: (964 + 3) / 6 gives 161, where plain division
    // would give 160.
    EXPECT_EQ(buffer[0], (lastThree + 3) / 6);
}

TEST_F(XRCpuImageTest, RejectsConversionsItCannotDo) {
    using Params = XRCpuImage::ConversionParams;
    // Against an 8 x 6 image, 5 + 4 = 9 passes the right edge and 3 + 4 = 7 the bottom. INT_MAX -
    // 1 + 4 does not fit in an int, so the bounds check must not rely on that sum.
    const std::vector<std::pair<std::string, Params>> cases = {
        {"rectangle left of the image", {{-1, 0, 4, 4}, {4, 4}}},
        {"rectangle past the right edge", {{5, 0, 4, 4}, {4, 4}}},
        {"rectangle past the bottom", {{0, 3, 4, 4}, {4, 4}}},
        {"offset so large it would wrap", {{INT_MAX - 1, 0, 4, 4}, {4, 4}}},
        {"empty rectangle", {{0, 0, 0, 4}, {1, 1}}},
        {"zero output", {{0, 0, 8, 6}, {0, 3}}},
        {"enlarging", {{0, 0, 4, 4}, {5, 4}}},
        {"other output format", {{0, 0, 8, 6}, {8, 6}, Engine::TextureFormat::ARGB32}},
    };
    XRCpuImage image = Acquire(Coordinates(8, 6));
    // Large enough for the whole image, so none of these cases can be refused merely for lack of
    // room.
    std::vector<std::uint8_t> buffer(8 * 6 * 4, 0);
    for (const auto& [name, params] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(image.GetConvertedDataSize(params), std::invalid_argument);
        EXPECT_THROW(image.Convert(params, buffer), std::invalid_argument);
    }
    // One byte less than the 192 the valid request needs. The zeros must survive, which shows that
    // the size is checked before the first pixel is written.
    std::vector<std::uint8_t> small(8 * 6 * 4 - 1, 0);
    EXPECT_THROW(image.Convert({{0, 0, 8, 6}, {8, 6}}, small), std::invalid_argument);
    EXPECT_EQ(std::count(small.begin(), small.end(), 0), static_cast<long>(small.size()))
        << "a rejected conversion writes nothing";
}

} // namespace
