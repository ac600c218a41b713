#pragma once

#include "Engine/Math/Vector3.h"

#include <ostream>

namespace Engine {

// A rotation as a unit quaternion. q * v rotates v; (a * b) * v rotates by b first, then by a.
// Angles are in degrees. Euler angles apply the rotation about z first, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Identity() { return {0, 0, 0, 1}; }

    // qy * qx * qz for the given angles about each axis.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation about axis (need not be unit length); a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns +z onto forward and +y as close to up as possible. A zero forward gives the
    // identity; a forward parallel to up takes the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    // Each angle in [0, 360); Euler(EulerAngles()) gives this rotation back. Within a hair of x = ±90°,
    // where y and z turn about the same axis, z is reported as 0 and y carries the whole turn.
    Vector3 EulerAngles() const;

    Quaternion Inverse() const;
    // A quaternion too short to have a direction normalises to the identity.
    Quaternion Normalized() const;

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees, 0 to 180, of the turn from a to b.
    static float Angle(Quaternion a, Quaternion b);

    // Spherical blend along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // Same rotation: q and −q both count, since they turn every vector alike.
    bool operator==(Quaternion o) const {
        float d = Dot(*this, o);
        return d > 1.0f - 1e-6f || d < -(1.0f - 1e-6f);
    }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace Engine
