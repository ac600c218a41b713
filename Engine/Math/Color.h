/*
 * A float colour value with constants, clamped blending, tolerant comparison and stream output.
 */
#pragma once

#include "Engine/Math/Mathf.h"

#include <ostream>

namespace Engine {

// Linear RGBA with channels nominally in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }

    static Color Lerp(Color from, Color to, float t) {
        // Clamping t keeps the blend between the two ends: t = 1.5 gives `to`.
        t = Mathf::Clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Equal within 1e-5 overall, as for the vectors.
    bool operator==(Color o) const {
        float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        // The squared distance is compared with 1e-5 squared, which avoids a root. One channel off
        // by 0.001 gives 1e-6, so the colours differ; a NaN channel makes even a colour unequal to
        // itself.
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace Engine
