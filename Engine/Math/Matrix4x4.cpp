/*
 * Builds, combines, applies and inverts 4×4 transforms for column vectors. TRS and Perspective
 * fill in a zeroed matrix, so entries they do not set stay 0. Products apply the right-hand matrix
 * first, which makes projection * view * model the order for taking a model point to clip space.
 * MultiplyPoint goes through MultiplyPoint4 and then divides by w, while MultiplyVector uses the
 * upper 3×3 part alone.
 */
#include "Engine/Math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is the image of one scaled axis. Scaling before rotating keeps the scale along
    // the object's own axes.
    Vector3 columns[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                          rotation * Vector3{0, 0, scale.z}};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r(0, c) = columns[c].x;
        r(1, c) = columns[c].y;
        r(2, c) = columns[c].z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    // With the rest of the bottom row 0, a point's w stays 1.
    r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // Written as a negated conjunction so that a NaN argument, which fails every comparison, is
    // rejected too.
    if (!(fovDegrees > 0 && fovDegrees < 180 && aspect > 0 && nearPlane > 0 && farPlane > nearPlane)) {
        throw std::invalid_argument("perspective needs 0 < fov < 180, aspect > 0 and 0 < near < far");
    }
    // Dividing by 360 rather than 180 also halves the angle: a 90 degree field of view gives 1 /
    // tan(45°) = 1.
    double f = 1.0 / std::tan(fovDegrees * 3.14159265358979323846 / 360.0);
    double depth = double(farPlane) - nearPlane;
    Matrix4x4 r;
    r(0, 0) = static_cast<float>(f / aspect);
    r(1, 1) = static_cast<float>(f);
    // With near 1 and far 3 this entry is 2 and the next is −3, so z = 1 gives depth −1 and z = 3
    // gives 3, matching −w and +w.
    r(2, 2) = static_cast<float>((double(farPlane) + nearPlane) / depth);
    r(2, 3) = static_cast<float>(-2.0 * farPlane * nearPlane / depth);
    // Copies view-space z into w, so the later division shrinks distant points.
    r(3, 2) = 1;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Results go into a separate matrix, so an operand may also be the assignment target, as in m
    // = m * m.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += (*this)(row, k) * o(k, column);
            }
            r(row, column) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 h = MultiplyPoint4({p.x, p.y, p.z, 1});
    return Vector3{h.x, h.y, h.z} / h.w;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Vector4 Matrix4x4::MultiplyPoint4(Vector4 p) const {
    const Matrix4x4& a = *this;
    auto row = [&](int r) { return a(r, 0) * p.x + a(r, 1) * p.y + a(r, 2) * p.z + a(r, 3) * p.w; };
    return {row(0), row(1), row(2), row(3)};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Laplace expansion by 2×2 minors of the top two rows and the bottom two rows, in double.
    double a[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
        }
    }
    // The s values are minors of the top two rows and the c values minors of the bottom two. Equal
    // numbers use complementary columns only when paired as in the determinant: s0 with c5, s1
    // with c4, and so on.
    double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    Matrix4x4 r;
    // The exact zero test lets nearly singular matrices through; the finite test catches NaN and
    // infinite input. Both return r while it is still all zeros.
    if (det == 0 || !std::isfinite(det)) {
        return r;
    }
    // The adjugate, already transposed, so it is divided by the determinant in place. For a pure
    // scale of (2, 3, 4), s0 = 6 and c5 = 4 give det = 24; the first entry is 3 * 4 = 12, and 12 /
    // 24 = 0.5 undoes the 2.
    double b[4][4] = {
        {a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3, -a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3,
         a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3, -a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3},
        {-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1, a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1,
         -a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1, a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1},
        {a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0, -a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0,
         a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0, -a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0},
        {-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0, a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0,
         -a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0, a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r(row, column) = static_cast<float>(b[row][column] / det);
        }
    }
    return r;
}

} // namespace Engine
