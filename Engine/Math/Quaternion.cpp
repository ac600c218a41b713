#include "Engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double ToRadians = Pi / 180.0;
constexpr double ToDegrees = 180.0 / Pi;

Quaternion Make(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

// The rotation whose columns are the images of +x, +y and +z (an orthonormal, right-handed-by-cross basis).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    double trace = m00 + m11 + m22;
    // Divide by the largest of the four components so that none is recovered from a near-zero root.
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        return Make((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4);
    }
    if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return Make(s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return Make((m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s);
    }
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return Make((m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s);
}

float WrapDegrees(double radians) {
    float degrees = std::fmod(static_cast<float>(radians * ToDegrees), 360.0f);
    if (degrees < 0) {
        degrees += 360.0f;
    }
    // -1e-6 + 360 rounds to 360 in float.
    return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    double hx = xDegrees * ToRadians / 2, hy = yDegrees * ToRadians / 2, hz = zDegrees * ToRadians / 2;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz written out.
    return Make(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz);
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n == 0) {
        return Vector3::Zero();
    }
    double s = 2.0 / n;
    // The rotation matrix entries the decomposition needs (row, column).
    double m00 = 1 - s * (qy * qy + qz * qz);
    double m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz);
    double m11 = 1 - s * (qx * qx + qz * qz);
    double m12 = s * (qy * qz - qw * qx);
    double m20 = s * (qx * qz - qw * qy);
    double m22 = 1 - s * (qx * qx + qy * qy);
    // Ry·Rx·Rz has m12 = −sin x, m10 = cos x sin z, m11 = cos x cos z, m02 = sin y cos x, m22 = cos y cos x.
    double cosX = std::hypot(m10, m11);
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // Near x = ±90° the z and y turns share an axis and the float quaternion no longer tells them apart;
    // the threshold balances that noise against the error of folding z into y.
    if (cosX < 5e-4) {
        ez = 0;
        ey = std::atan2(-m20, m00);
    } else {
        ez = std::atan2(m10, m11);
        ey = std::atan2(m02, m22);
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    double ax = axis.x, ay = axis.y, az = axis.z;
    double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (length == 0) {
        return Identity();
    }
    double half = degrees * ToRadians / 2;
    double s = std::sin(half) / length;
    return Make(ax * s, ay * s, az * s, std::cos(half));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f);
    if (right.Magnitude() < 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Forward(), f);
        if (axis.Magnitude() < 1e-6f) {
            return f.z > 0 ? Identity() : AngleAxis(180.0f, Vector3::Up());
        }
        return AngleAxis(static_cast<float>(std::atan2(axis.Magnitude(), f.z) * ToDegrees), axis);
    }
    right = right.Normalized();
    return FromBasis(right, Vector3::Cross(f, right), f).Normalized();
}

Quaternion Quaternion::Inverse() const {
    float n = Dot(*this, *this);
    if (n == 0) {
        return Identity();
    }
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (!(n > 1e-6f)) {
        return Identity();
    }
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The turn from a to b, measured by atan2 so that small angles keep their precision.
    Quaternion d = a.Normalized().Inverse() * b.Normalized();
    double v = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    return static_cast<float>(2.0 * std::atan2(v, std::fabs(double(d.w))) * ToDegrees);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    double sign = 1;
    if (d < 0) {
        sign = -1;
        d = -d;
    }
    double wa = 1.0 - t, wb = t;
    // Close ends: the sine below vanishes and the linear blend is already exact to float precision.
    if (d < 0.9995) {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    wb *= sign;
    return Make(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float wa = 1.0f - t, wb = Dot(a, b) < 0 ? -t : t;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

} // namespace Engine
