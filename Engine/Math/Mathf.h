#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Mathf {

constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// t is clamped: callers blend between two ends, never past them.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Where value lies between a and b, clamped to [0, 1]; an empty range gives 0.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Equal within a millionth of the larger magnitude, with a floor for values near zero.
inline bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

// Zero counts as positive, so the result can always be used as a direction factor.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// to·u + from·(1 − u) with u = 3t² − 2t³, t clamped to [0, 1].
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    float u = t * t * (3.0f - 2.0f * t);
    return to * u + from * (1.0f - u);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// t wrapped into [0, length]; a length that is not positive gives 0 rather than a NaN.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Triangle wave: rises from 0 to length and falls back, period 2 × length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference between two angles in degrees, in (−180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

} // namespace Engine::Mathf
