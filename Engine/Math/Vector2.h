/*
 * Two-component float vector, passed by value, with arithmetic, length, interpolation and
 * printing. The compound operators go through + and -, and != through ==, so a change to one of
 * those carries over. Since == allows a tolerance it is not transitive, which makes it unfit as
 * the basis of a hash or a sorted lookup.
 */
#pragma once

#include "Engine/Math/Mathf.h"

#include <cmath>
#include <ostream>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    static Vector2 Zero() { return {0, 0}; }
    static Vector2 One() { return {1, 1}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Vectors too short to have a reliable direction normalise to zero.
    Vector2 Normalized() const {
        // {3, 4} has length 5 and gives {0.6, 0.8}. A NaN length fails the comparison and gives
        // zero too.
        float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result between a and b: from {0, 0} to {10, 20}, t = 0.25 gives {2.5,
        // 5}, and t = 3 gives the same as t = 1.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend Vector2 operator*(float s, Vector2 v) { return v * s; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    // Equal when closer than 1e-5, so that results of float arithmetic compare as intended.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

} // namespace Engine
