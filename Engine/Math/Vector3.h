#pragma once

#include "Engine/Math/Mathf.h"

#include <cmath>
#include <ostream>

namespace Engine {

// y up, +z forward, x right (left-handed).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static Vector3 Zero() { return {0, 0, 0}; }
    static Vector3 One() { return {1, 1, 1}; }
    static Vector3 Up() { return {0, 1, 0}; }
    static Vector3 Forward() { return {0, 0, 1}; }
    static Vector3 Right() { return {1, 0, 0}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Vectors too short to have a reliable direction normalise to zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

    // Unsigned angle in degrees, 0 to 180; 0 when either vector is zero. atan2 of |a×b| and a·b stays
    // accurate near 0 and 180, where acos of the normalised dot product loses most of its digits. A NaN
    // component gives NaN.
    static float Angle(Vector3 a, Vector3 b) {
        double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
        double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
        double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
        double dot = ax * bx + ay * by + az * bz;
        return static_cast<float>(std::atan2(cross, dot) * 180.0 / 3.14159265358979323846);
    }

    // v without its component along normal; a zero normal leaves v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        float n = normal.SqrMagnitude();
        return n > 0 ? v - normal * (Dot(v, normal) / n) : v;
    }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend Vector3 operator*(float s, Vector3 v) { return v * s; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }

    // Equal when closer than 1e-5, so that results of float arithmetic compare as intended.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace Engine
