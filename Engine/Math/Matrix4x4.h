#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

// Column-major: element (row, column) is m[column * 4 + row]; points are column vectors, M * p.
// A default matrix is all zeros.
struct Matrix4x4 {
    float m[16] = {};

    static Matrix4x4 Identity();
    // Scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Maps the view space (+z forward, y up) into clip space: x and y in [−w, w], depth from −w at near
    // to +w at far. Throws std::invalid_argument unless 0 < fov < 180, aspect > 0 and 0 < near < far.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // The point with w = 1, divided by the resulting w (1 for any TRS matrix).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Direction only: translation and projection are ignored.
    Vector3 MultiplyVector(Vector3 v) const;
    // The full product, no division: clip coordinates from a projection.
    Vector4 MultiplyPoint4(Vector4 p) const;
    // A singular matrix has no inverse and gives the zero matrix.
    Matrix4x4 Inverse() const;
};

} // namespace Engine
