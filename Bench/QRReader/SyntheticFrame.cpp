/*
 * Paints a made-up camera picture of a desk, with a QR code in the middle when a text is given. It
 * works in floating-point grey first: a wavy background, hard-edged patches, the code on its
 * sheet, then uneven light. Noise and a slight colour tint are added last, while writing RGBA
 * bytes.
 */
#include "Bench/QRReader/SyntheticFrame.h"

#include "Engine/Barcode/BarcodeWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Box {
    int left, top, right, bottom;
    float grey;
};

} // namespace

Engine::Image SyntheticFrame(int width, int height, const std::string& text) {
    // The fixed seed makes equal arguments give the same picture from run to run, so timings stay
    // comparable. Patches and noise draw from this one generator in turn, so changing the number
    // of patches also changes the noise.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);

    // Things lying on the desk: flat patches with hard edges, as a detector meets them.
    std::vector<Box> clutter;
    for (int i = 0; i < 40; ++i) {
        // Each side is 2 to 14 percent of the frame's: 25 to 179 pixels for a width of 1280.
        // Position is drawn from the room left over, which keeps the patch inside the frame.
        const int w = static_cast<int>(width * (0.02f + 0.12f * unit(random)));
        const int h = static_cast<int>(height * (0.02f + 0.12f * unit(random)));
        const int x = static_cast<int>((width - w) * unit(random));
        const int y = static_cast<int>((height - h) * unit(random));
        clutter.push_back({x, y, x + w, y + h, 30 + 200 * unit(random)});
    }

    // The code at a module size that is not a whole number of pixels, on a sheet with a quiet zone.
    const int side = static_cast<int>(height * 0.42f);
    const Engine::Image code =
        text.empty() ? Engine::Image{}
                     : Engine::ResizeBilinear(Engine::BarcodeWriter::QrCode(text, 64, 0), side, side);
    const int codeLeft = (width - side) / 2, codeTop = (height - side) / 2;
    const int margin = side / 6;

    std::vector<float> grey(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float value =
                95 + 25 * std::sin(static_cast<float>(y) / 41) + 15 * std::cos(static_cast<float>(x) / 57);
            // No early exit: where patches overlap, the later one covers the earlier.
            for (const Box& box : clutter) {
                if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
                    value = box.grey;
                }
            }
            const int cx = x - codeLeft, cy = y - codeTop;
            if (!text.empty() && cx >= -margin && cx < side + margin && cy >= -margin && cy < side + margin) {
                float ink = 255;
                if (cx >= 0 && cx < side && cy >= 0 && cy < side) {
                    // Outside the code but within the margin, ink stays 255, which forms the quiet
                    // zone. Inside, the first of four channels is enough because the code is grey.
                    ink = code.pixels[(static_cast<std::size_t>(cy) * side + cx) * 4];
                }
                // Softens the contrast: black becomes 40 and white 210.
                value = 40 + ink / 255 * 170;
            }
            // Light falls off towards the left.
            grey[static_cast<std::size_t>(y) * width + x] =
                value * (0.8f + 0.2f * static_cast<float>(x) / width);
        }
    }

    Engine::Image frame{width, height, std::vector<std::uint8_t>(grey.size() * 4, 255)};
    std::uniform_real_distribution<float> noise(-9, 9);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        // One noise value serves all three colours of a pixel. The clamp must come before the
        // casts, since converting a float outside the byte's range is undefined. Alpha keeps the
        // 255 it was filled with.
        const float level = std::clamp(grey[i] + noise(random), 0.0f, 255.0f);
        frame.pixels[i * 4] = static_cast<std::uint8_t>(level);
        frame.pixels[i * 4 + 1] = static_cast<std::uint8_t>(level * 0.96f);
        frame.pixels[i * 4 + 2] = static_cast<std::uint8_t>(level * 0.9f);
    }
    return frame;
}
