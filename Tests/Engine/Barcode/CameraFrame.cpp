/*
 * Synthesises a camera picture of a code by walking over the frame's pixels and mapping each one
 * back into the code image, which leaves no holes when the code is tilted or scaled. Grey levels
 * stay in floats through placing, lighting and blurring, and become bytes only after noise is
 * added. One seeded generator supplies the offset, the background and then the grain, so changing
 * the order of its draws changes the frames that a seed produces.
 */
#include "Tests/Engine/Barcode/CameraFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int FrameWidth = 640;
constexpr int FrameHeight = 360;

// Grey level of the code at a point in code pixels, bilinear, with white paper around it.
float CodeGrey(const Engine::Image& code, float x, float y) {
    auto grey = [&code](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= code.width || py >= code.height) {
            return 255;
        }
        return code.pixels[(static_cast<std::size_t>(py) * code.width + px) * 4];
    };
    // Floor rather than truncation keeps the weights between 0 and 1 left of the code: x = -0.5
    // gives column -1 and weight 0.5, half paper and half code.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float wx = x - fx, wy = y - fy;
    return (grey(x0, y0) * (1 - wx) + grey(x0 + 1, y0) * wx) * (1 - wy) +
           (grey(x0, y0 + 1) * (1 - wx) + grey(x0 + 1, y0 + 1) * wx) * wy;
}

// Blurs rows first and then columns of that result, which equals a square average at far lower
// cost: radius 2 takes 5 + 5 samples per pixel instead of 25. Past the border the edge pixel is
// repeated, so the divisor stays the same everywhere.
std::vector<float> BoxBlur(const std::vector<float>& grey, int radius) {
    if (radius == 0) {
        return grey;
    }
    std::vector<float> horizontal(grey.size()), result(grey.size());
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                sum += grey[y * FrameWidth + std::clamp(x + k, 0, FrameWidth - 1)];
            }
            horizontal[y * FrameWidth + x] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                sum += horizontal[std::clamp(y + k, 0, FrameHeight - 1) * FrameWidth + x];
            }
            result[y * FrameWidth + x] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

} // namespace

Engine::Image CameraFrame(const Engine::Image& code, const CameraShot& shot) {
    std::mt19937 random(shot.seed);
    std::uniform_real_distribution<float> unit(-1, 1);
    const float radians = shot.degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Code pixels per frame pixel: a 400-pixel code shown 200 wide gives 2.
    const float scale = static_cast<float>(code.width) / static_cast<float>(shot.codeSize);
    const float centreX = FrameWidth / 2.0f + 30 * unit(random),
                centreY = FrameHeight / 2.0f + 20 * unit(random);
    const float half = static_cast<float>(shot.codeSize) / 2;
    // The sheet carrying the code is a little larger than the code itself.
    const float sheet = half * 1.25f;

    std::vector<float> grey(static_cast<std::size_t>(FrameWidth) * FrameHeight);
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            const float dx = static_cast<float>(x) - centreX, dy = static_cast<float>(y) - centreY;
            // Frame offset rotated back into the sheet's own axes.
            const float u = cosine * dx + sine * dy, v = -sine * dx + cosine * dy;
            const float light = 0.85f + 0.15f * static_cast<float>(x) / FrameWidth;
            float value;
            if (std::abs(u) <= sheet && std::abs(v) <= sheet) {
                // Moves the origin from the sheet's centre to the code's corner. Here 1 means
                // white, giving 215 before lighting, and 0 means black, giving 35; the rim beyond
                // the code samples as white.
                const float ink = CodeGrey(code, (u + half) * scale, (v + half) * scale) / 255;
                value = (35 + ink * 180) * light;
            } else {
                value = (110 + 25 * unit(random)) * light;
            }
            grey[static_cast<std::size_t>(y) * FrameWidth + x] = value;
        }
    }
    grey = BoxBlur(grey, shot.blurRadius);

    // Alpha is set to 255 here, as the loop below writes colour bytes only.
    Engine::Image frame{FrameWidth, FrameHeight, std::vector<std::uint8_t>(grey.size() * 4, 255)};
    for (std::size_t i = 0; i < grey.size(); ++i) {
        // Grain is added after the blur, which would otherwise smooth it away.
        const float value = grey[i] + static_cast<float>(shot.noise) * unit(random);
        // Clamping comes before the cast, since a level such as 260 would wrap to 4.
        const auto level = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        // A slight colour cast, as camera sensors have.
        frame.pixels[i * 4] = level;
        frame.pixels[i * 4 + 1] = static_cast<std::uint8_t>(level * 0.97f);
        frame.pixels[i * 4 + 2] = static_cast<std::uint8_t>(level * 0.92f);
    }
    return frame;
}
