#pragma once

#include "Engine/Math/Color.h"

#include <cmath>
#include <cstdint>

namespace Engine {

// Four 8-bit channels, as pixels are stored.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Channels outside [0, 1] (and NaN) are clamped rather than wrapped.
    static Color32 FromColor(Color c) {
        auto channel = [](float v) {
            float clamped = v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
            return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

} // namespace Engine
