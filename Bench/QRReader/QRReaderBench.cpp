// What the AR-frame QR reader pays per armed camera frame: the camera image converted to half size,
// RGBA32, mirrored across the vertical axis, then decoded. Beside it, as yardsticks, one plain copy of
// the camera frame and zxing-cpp's own single decode of the already converted image; the reader's
// rows report their cost in multiples of both (x_copy, x_zxing).
#define ZX_USE_UTF8
#include "Bench/QRReader/SyntheticFrame.h"
#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARCameraManager.h"
#include "Engine/AR/XRCpuImage.h"
#include "Engine/Barcode/BarcodeReader.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"

#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Both drawn into the frame and compared with the decoded text.
const std::string campaignCode = "https://campaigns.example/app/?AUTUMN-2024-1187";

// The image is built from the three fields above it, so they must stay declared before it. FrameOf
// fills only those three, and an empty text produces a frame without a code.
struct Frame {
    int width;
    int height;
    bool withCode;
    Engine::Image image = SyntheticFrame(width, height, withCode ? campaignCode : "");
};

Frame FrameOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0};
}

// A run of the engine whose AR camera sees the frame.
struct Camera {
    explicit Camera(const Engine::Image& frame) {
        Engine::Log::SetSink([](const Engine::LogEntry&) {});
        Engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
        // The scene owns the component; the pointer is good for as long as the runtime in this
        // struct lives.
        manager = &scene.CreateObject("AR Camera").AddComponent<Engine::ARCameraManager>();
        runtime.GetService<Engine::ARCameraFeed>().SetFrame(frame);
    }
    ~Camera() { Engine::Log::SetSink({}); }
    Engine::Runtime runtime;
    Engine::ARCameraManager* manager = nullptr;
};

// Takes the whole image and halves each side, so 1280 x 720 becomes 640 x 360. Integer division
// drops the odd pixel of an uneven side.
Engine::XRCpuImage::ConversionParams HalfSizeMirrored(const Engine::XRCpuImage& image) {
    return {{0, 0, image.Width(), image.Height()},
            {image.Width() / 2, image.Height() / 2},
            Engine::TextureFormat::RGBA32,
            Engine::XRCpuImage::Transformation::MirrorAcrossVerticalAxis};
}

// The reader's work for one frame, buffer included.
std::optional<Engine::BarcodeResult> ReadFrame(Engine::ARCameraManager& manager,
                                               const Engine::BarcodeReader& reader) {
    Engine::XRCpuImage image;
    if (!manager.TryAcquireLatestCpuImage(image)) {
        return std::nullopt;
    }
    const auto params = HalfSizeMirrored(image);
    // Allocated and zeroed anew for each frame, so this cost is part of the measured figure.
    std::vector<std::uint8_t> buffer(image.GetConvertedDataSize(params), 0);
    image.Convert(params, buffer);
    // The converted pixels are in the buffer by now, so the camera image can be given back before
    // the decoding.
    image.Dispose();
    const int width = params.outputDimensions.width;
    // The last argument is the row length in bytes: four per RGBA pixel, so 640 pixels make 2560.
    return reader.Decode(buffer, width, params.outputDimensions.height, width * 4);
}

// The frame as the decoder receives it.
Engine::Image Converted(const Engine::Image& frame) {
    Camera camera(frame);
    Engine::XRCpuImage image;
    camera.manager->TryAcquireLatestCpuImage(image);
    const auto params = HalfSizeMirrored(image);
    Engine::Image out{params.outputDimensions.width, params.outputDimensions.height,
                      std::vector<std::uint8_t>(image.GetConvertedDataSize(params))};
    image.Convert(params, out.pixels);
    return out;
}

void CopyOnce(const Engine::Image& frame) {
    std::vector<std::uint8_t> copy(frame.pixels);
    // These two calls make the compiler treat the copy as used and memory as observed; without
    // them it could drop the copy and the yardstick would shrink towards nothing.
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
}

// Rotation and the harder search are turned off, which keeps this to a plain decode. RGBX has the
// same four-byte layout as the converted image but ignores the fourth byte.
bool ZXingOnce(const Engine::Image& converted) {
    const auto hints = ZXing::DecodeHints().setTryRotate(false).setTryHarder(false);
    const ZXing::ImageView view(converted.pixels.data(), converted.width, converted.height,
                                ZXing::ImageFormat::RGBX, converted.width * 4);
    return ZXing::ReadBarcode(view, hints).isValid();
}

// Repeats the call until at least 300 ms have passed and at least 5 calls were made, then returns
// the mean. A 1 ms call runs about 300 times; a 200 ms call runs 5 times and takes about a second.
template <class F> double SecondsPerCall(F&& call) {
    using Clock = std::chrono::steady_clock;
    int calls = 0;
    const auto start = Clock::now();
    do {
        call();
        ++calls;
    } while (Clock::now() - start < std::chrono::milliseconds(300) || calls < 5);
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// The yardsticks of one frame kind, measured once and shared by every run of the reader's benchmark.
struct Yardsticks {
    double copySeconds;
    double zxingSeconds;
};

// The benchmark library may enter a benchmark function several times while it settles on an
// iteration count. The cache keeps that from repeating two measurements of at least 300 ms each.
// Returning a reference works because std::map entries stay put when others are added.
const Yardsticks& YardsticksOf(const Frame& frame) {
    static std::map<std::tuple<int, int, bool>, Yardsticks> cache;
    const auto key = std::make_tuple(frame.width, frame.height, frame.withCode);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const Engine::Image converted = Converted(frame.image);
        it = cache
                 .emplace(key, Yardsticks{SecondsPerCall([&] { CopyOnce(frame.image); }), SecondsPerCall([&] {
                                              benchmark::DoNotOptimize(ZXingOnce(converted));
                                          })})
                 .first;
    }
    return it->second;
}

void BM_ReaderFrame(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    Camera camera(frame.image);
    const Engine::BarcodeReader reader;
    // One untimed read checks the result first, since a fast reader that misses the code would
    // make the figures meaningless. For a frame with a code the decoded text must match it
    // exactly.
    const auto check = ReadFrame(*camera.manager, reader);
    if (frame.withCode != (check && check->text == campaignCode)) {
        state.SkipWithError(frame.withCode ? "the reader missed the code"
                                           : "the reader read a code that is not there");
        return;
    }
    // Timed by hand as well, because the ratios below need the seconds per iteration inside this
    // function.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFrame(*camera.manager, reader));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    const Yardsticks& yardsticks = YardsticksOf(frame);
    // A ratio, not a time: 6 ms per frame against a 2 ms copy gives 3.
    state.counters["x_copy"] = seconds / yardsticks.copySeconds;
    state.counters["x_zxing"] = seconds / yardsticks.zxingSeconds;
}

void BM_ZXingDecodeConverted(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    // Converted before the loop, so the rows show decoding alone.
    const Engine::Image converted = Converted(frame.image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZXingOnce(converted));
    }
}

void BM_FrameCopy(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    for (auto _ : state) {
        CopyOnce(frame.image);
    }
    // Four bytes per pixel: a 1280 x 720 frame counts 3,686,400 bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(frame.image.pixels.size()));
}

// Gives four rows, two sizes each with and without a code. The order of the arguments must match
// what FrameOf reads by position.
void Frames(benchmark::internal::Benchmark* b) {
    b->ArgNames({"width", "height", "code"});
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (int code : {1, 0}) {
            b->Args({width, height, code});
        }
    }
}

} // namespace

BENCHMARK(BM_ReaderFrame)->Apply(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZXingDecodeConverted)->Apply(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCopy)->Apply(Frames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
