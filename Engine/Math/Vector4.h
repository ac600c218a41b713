/*
 * Four-component float vector in which w counts like the other components: it enters the length,
 * the dot product and equality, and nothing here divides by it. Code that holds homogeneous
 * coordinates, such as Camera::WorldToScreenPoint, does that division itself.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace Engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static Vector4 Zero() { return {0, 0, 0, 0}; }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator-() const { return {-x, -y, -z, -w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // No check for zero: dividing by it gives infinities or NaN.
    Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend Vector4 operator*(float s, Vector4 v) { return v * s; }

    // Equal when closer than 1e-5, as for the other vectors.
    bool operator==(Vector4 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // A vector with a NaN component differs even from itself.
    bool operator!=(Vector4 o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace Engine
