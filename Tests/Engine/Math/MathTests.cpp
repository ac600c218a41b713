/*
 * Pins down the conventions and edge cases of the engine's vectors, quaternions, matrices,
 * rectangles, colours and scalar functions. Most tests run a table of local cases through a loop,
 * with a trace message naming the failing input. Vectors are compared by distance and rotations by
 * the angle between them, so rounding is tolerated and a quaternion matches its negation. Angles
 * are in degrees and the axes are left-handed, with +x right, +y up and +z forward.
 */
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// Opposites of the Up, Right and Forward directions that the tests take from Vector3.
const Vector3 Down{0, -1, 0};
const Vector3 Left{-1, 0, 0};
const Vector3 Back{0, 0, -1};

// A NaN in either vector makes the distance NaN, and the less-than comparison then fails instead
// of passing unnoticed.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_LT(Vector3::Distance(expected, actual), tolerance)
        << "expected " << expected << ", got " << actual;
}

// Compares by angle, not by components, because q and −q have opposite components but are the same
// rotation.
void ExpectSameRotation(Quaternion expected, Quaternion actual, float toleranceDegrees = 1e-2f) {
    EXPECT_LT(Quaternion::Angle(expected, actual), toleranceDegrees)
        << "expected " << expected << ", got " << actual;
}

TEST(QuaternionEuler, TurnsAxesAboutZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Single-axis cases fix the direction of each turn and the combined ones fix the order. For
    // {90, 0, 90} the opposite order would give up instead of forward: x leaves right alone, then
    // z turns it to up.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::Forward(), Down},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // z first turns right to up, then x turns up to forward.
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        // x first turns forward to down, and y leaves down alone.
        {{90, 90, 0}, Vector3::Forward(), Down},
        // z leaves forward alone, then y turns it to left.
        {{0, -90, 45}, Vector3::Forward(), Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
        ExpectNear(c.expected, Quaternion::Euler(c.euler) * c.input);
    }
}

TEST(QuaternionEuler, EqualsComposedAxisTurns) {
    const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 200}, {95, -30, 12}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        // The product acts from right to left, so this applies z, then x, then y.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        ExpectSameRotation(composed, Quaternion::Euler(e));
    }
}

TEST(QuaternionEuler, EulerAnglesReturnsTheAnglesInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Negative angles come back with 360 added, so −30 gives 330, and whole turns are dropped, so
    // 725 gives 5. With x at 90 or 270, y and z turn about the same axis, and the whole turn is
    // expected in y with z at 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, -10}, {330, 200, 350}},
        {{0, 725, 0}, {0, 5, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
        // x past 90 is the same rotation as 180 − x with y and z turned half round.
        {{120, 0, 0}, {60, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 250, 0}, {270, 250, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.input);
        Vector3 e = Quaternion::Euler(c.input).EulerAngles();
        EXPECT_NEAR(c.expected.x, e.x, 2e-3f);
        EXPECT_NEAR(c.expected.y, e.y, 2e-3f);
        EXPECT_NEAR(c.expected.z, e.z, 2e-3f);
    }
}

TEST(QuaternionEuler, EulerOfEulerAnglesIsTheSameRotation) {
    // Includes the gimbal cases, where y and z share an axis and only their combination is defined.
    const Vector3 angles[] = {{10, 20, 30},   {89.9f, 40, 70},   {90, 30, 20},    {-90, 10, 50},
                              {90.05f, 5, 5}, {269.99f, 300, 1}, {180, 180, 180}, {-45, -135, 359}};
    // The rotations are compared, not the angles, because the angles are not unique. At x = 90
    // only y − z counts, so {90, 30, 20} is the same rotation as {90, 10, 0}; at x = −90 it is y +
    // z.
    for (Vector3 e : angles) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            // The range excludes 360 itself. Adding 360 to a tiny negative float such as −1e-6
            // rounds to exactly 360, which has to be brought back to 0.
            EXPECT_LT(a, 360.0f);
        }
        // The tolerance is wider than the default because angles near x = 90 or 270 lose
        // precision: the sine of x hardly changes there.
        ExpectSameRotation(q, Quaternion::Euler(back), 0.05f);
    }
}

TEST(QuaternionRotation, AxisTurnsFollowTheLeftHandedConvention) {
    struct Case {
        float degrees;
        Vector3 axis;
        Vector3 input;
        Vector3 expected;
    };
    // The axis need not have unit length, as {0, 5, 0} shows, and a zero axis gives no turn at
    // all. For {0, 7, 2} turned by −90 about up, the forward part 2 becomes −2 along x while the
    // height 7 stays.
    const Case cases[] = {
        {90, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {90, Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {90, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {180, {0, 5, 0}, Vector3::Right(), Left},
        {-90, Vector3::Up(), {0, 7, 2}, {-2, 7, 0}},
        {45, Vector3::Zero(), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " about " << c.axis << " of " << c.input);
        Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        ExpectNear(c.expected, q * c.input);
        // The inverse has to bring the turned vector back to where it started.
        ExpectNear(c.input, q.Inverse() * (q * c.input));
    }
}

TEST(QuaternionRotation, ComposingAppliesTheRightHandSideFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    ExpectNear(yaw * (pitch * Vector3::Forward()), (yaw * pitch) * Vector3::Forward());
    // Pitch takes forward to down, which yaw then leaves alone. In the other order yaw would take
    // forward to right, and pitch would leave it there.
    ExpectNear(Down, (yaw * pitch) * Vector3::Forward());
}

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpAsCloseAsPossible) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Neither vector has to be normalised, and up need not be perpendicular to forward.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()},
        {Vector3::Right(), Vector3::Up()},
        {Back, Vector3::Up()},
        {{1, 1, 1}, Vector3::Up()},
        {{0, -3, 0.5f}, Vector3::Up()},
        {Vector3::Forward(), Left},
        {{2, 0, 0}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = c.forward.Normalized();
        ExpectNear(f, q * Vector3::Forward());
        // The nearest possible up is the given one with its part along forward removed. For
        // forward {1, 1, 1} and up {0, 1, 0} that leaves {−1/3, 2/3, −1/3} before normalising.
        Vector3 expectedUp = Vector3::ProjectOnPlane(c.up, f).Normalized();
        ExpectNear(expectedUp, q * Vector3::Up());
        // The dot product with itself is the squared length, so this checks that the result is a
        // unit quaternion.
        EXPECT_NEAR(1.0f, std::sqrt(Quaternion::Dot(q, q)), 1e-6f);
    }
}

TEST(QuaternionLookRotation, DegenerateDirections) {
    // A zero direction gives the identity instead of NaN. The tiny vector points along +z, so the
    // identity is right for it whether it counts as zero or is normalised.
    EXPECT_EQ(Quaternion::Identity(), Quaternion::LookRotation(Vector3::Zero()));
    EXPECT_EQ(Quaternion::Identity(), Quaternion::LookRotation({0, 0, 1e-9f}));
    // Forward along up: forward is still honoured, by the shortest turn from +z.
    for (Vector3 f : {Vector3::Up(), Down}) {
        SCOPED_TRACE(::testing::Message() << "forward " << f);
        Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(f, q * Vector3::Forward());
        // The shortest turn from +z to up or down is about the x axis, so right must stay where it
        // is.
        ExpectNear(Vector3::Right(), q * Vector3::Right());
    }
    // Back is half a turn from +z, for which no single axis is the shortest, so only the forward
    // direction is checked.
    ExpectNear(Back, Quaternion::LookRotation(Back, Vector3::Forward()) * Vector3::Forward());
}

TEST(QuaternionBlend, SlerpClampsAndHitsTheEnds) {
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::Euler(-40, 100, 5);
    struct Case {
        float t;
        Quaternion expected;
    };
    // The values −1 and 2.5 lie outside 0 to 1 and are clamped to the nearer end.
    const Case cases[] = {{0, a}, {1, b}, {-1, a}, {2.5f, b}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.t);
        ExpectSameRotation(c.expected, Quaternion::Slerp(a, b, c.t));
        ExpectSameRotation(c.expected, Quaternion::Lerp(a, b, c.t));
    }
    float whole = Quaternion::Angle(a, b);
    // Slerp turns at an even rate, so a quarter of the way covers a quarter of the angle. Lerp is
    // left out because it does not keep an even rate.
    EXPECT_NEAR(whole * 0.25f, Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 1e-2f);
}

TEST(QuaternionBlend, TakesTheShorterArc) {
    Quaternion start = Quaternion::Identity();
    // 270 degrees one way is 90 the other way, so halfway is −45; the long way round would give
    // 135.
    Quaternion end = Quaternion::AngleAxis(270, Vector3::Up());
    ExpectSameRotation(Quaternion::AngleAxis(-45, Vector3::Up()), Quaternion::Slerp(start, end, 0.5f));
    ExpectSameRotation(Quaternion::AngleAxis(-45, Vector3::Up()), Quaternion::Lerp(start, end, 0.5f));
    // The same rotation with the opposite sign is no turn at all.
    Quaternion q = Quaternion::Euler(30, 60, 90);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    ExpectSameRotation(q, Quaternion::Slerp(q, negated, 0.5f));
    // Equality on quaternions treats opposite signs as equal, so it compares rotations and not raw
    // components.
    EXPECT_EQ(q, negated);
}

TEST(QuaternionBlend, SlerpUnclampedExtrapolatesAndNearbyEndsStayFinite) {
    Quaternion start = Quaternion::Identity();
    Quaternion end = Quaternion::AngleAxis(40, Vector3::Up());
    // One and a half times 40 degrees is 60, past the end, where Slerp would have stopped at 40.
    ExpectSameRotation(Quaternion::AngleAxis(60, Vector3::Up()),
                       Quaternion::SlerpUnclamped(start, end, 1.5f));
    // For ends this close the usual slerp formula divides by a sine near zero, which could give
    // NaN. The final tolerance of 1e-4 is below the expected 5e-4 degrees, so returning the start
    // unchanged would fail too.
    Quaternion close = Quaternion::AngleAxis(1e-3f, Vector3::Up());
    Quaternion mid = Quaternion::Slerp(start, close, 0.5f);
    EXPECT_TRUE(std::isfinite(mid.w));
    ExpectSameRotation(Quaternion::AngleAxis(5e-4f, Vector3::Up()), mid, 1e-4f);
}

TEST(QuaternionAngle, MeasuresTheTurnBetween) {
    struct Case {
        float degrees;
        float expected;
    };
    // The angle is unsigned and at most 180, so 270 counts as 90 and −60 as 60. The 0.05 case
    // needs care with precision: in float, the arc cosine of a dot product so close to 1 misses by
    // more than the tolerance.
    const Case cases[] = {{0, 0}, {0.05f, 0.05f}, {30, 30}, {179, 179}, {180, 180}, {270, 90}, {-60, 60}};
    Quaternion base = Quaternion::Euler(15, 25, 35);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees);
        Quaternion turned = base * Quaternion::AngleAxis(c.degrees, {1, 2, 3});
        EXPECT_NEAR(c.expected, Quaternion::Angle(base, turned), 2e-3f);
    }
}

TEST(Vector3Angle, UnsignedDegreesAndZeroForZeroVectors) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 a;
        Vector3 b;
        float expected;
    };
    // Length does not matter, only direction. The case of 1e-4 radians, 0.0057296 degrees, has a
    // cosine that rounds to 1 in float, so a plain arc cosine would return 0.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Right(), Vector3::Forward(), 90},
        {{3, 0, 0}, {0.001f, 0, 0}, 0},
        {{1, 0, 0}, {-2, 0, 0}, 180},
        {{1, 1, 0}, {1, 0, 0}, 45},
        {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f},
        {Vector3::Zero(), Vector3::Up(), 0},
        {Vector3::Zero(), Vector3::Zero(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " to " << c.b);
        EXPECT_NEAR(c.expected, Vector3::Angle(c.a, c.b), 1e-5f);
    }
    // Zero vectors give 0, but a NaN input has to stay visible as NaN.
    EXPECT_TRUE(std::isnan(Vector3::Angle({nan, 0, 0}, Vector3::Up())));
}

TEST(Matrix4x4Transform, TRSScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::AngleAxis(90, Vector3::Up()), {2, 3, 4});
    // Traced through: {0, 0, 0.5} scales by 4 to {0, 0, 2}, turns to {2, 0, 0} and moves to {3, 2,
    // 3}.
    ExpectNear({3, 2, 3}, m.MultiplyPoint(Vector3::Forward() * 0.5f));
    ExpectNear({1, 5, 3}, m.MultiplyPoint(Vector3::Up()));
    // A vector is scaled and turned but not moved: right becomes {2, 0, 0}, then {0, 0, −2}.
    ExpectNear({0, 0, -2}, m.MultiplyVector(Vector3::Right()));
}

TEST(Matrix4x4Transform, InverseUndoesTheTransform) {
    // The mirrored scale and the perspective matrix need a general 4×4 inverse; transposing the
    // rotation part would not be enough.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 60, 90), {2, 0.5f, 4}),
        Matrix4x4::TRS({100, 0, -50}, Quaternion::Euler(-89, 10, 200), {-1, 1, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
    };
    // Each z is positive because under the perspective matrix w equals z, and MultiplyPoint
    // divides by it.
    const Vector3 points[] = {{0.5f, 0, 2}, {1, 2, 3}, {-5, 0.25f, 7}};
    for (const Matrix4x4& m : matrices) {
        Matrix4x4 inverse = m.Inverse();
        Matrix4x4 product = m * inverse;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(r == c ? 1.0f : 0.0f, product(r, c), 1e-4f) << "(" << r << ", " << c << ")";
            }
        }
        for (Vector3 p : points) {
            ExpectNear(p, inverse.MultiplyPoint(m.MultiplyPoint(p)), 1e-3f);
        }
    }
    // A zero scale on y flattens space, so no inverse exists; the result is the all-zero matrix,
    // not an exception or NaN.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1});
    Matrix4x4 singular = flat.Inverse();
    for (float v : singular.m) {
        EXPECT_EQ(0.0f, v);
    }
}

TEST(Matrix4x4Transform, PerspectiveMapsTheFrustumToClipSpace) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
    // Depth maps to −1 at the near plane (1) and +1 at the far plane (10).
    ExpectNear({0, 0, -1}, p.MultiplyPoint({0, 0, 1}));
    ExpectNear({0, 0, 1}, p.MultiplyPoint({0, 0, 10}));
    // At 90°, the top edge at depth d is at height d; the side edge is aspect times wider.
    ExpectNear({1, 1, 1}, p.MultiplyPoint({20, 10, 10}));
    // MultiplyPoint4 leaves out the division, so w still holds the depth, 5.
    Vector4 clip = p.MultiplyPoint4({0, 0, 5, 1});
    EXPECT_FLOAT_EQ(5.0f, clip.w);
    // Rejected in turn: a far plane equal to the near one, a zero field of view, a zero aspect and
    // a near plane at 0.
    EXPECT_THROW(Matrix4x4::Perspective(90, 1, 1, 1), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(0, 1, 1, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 1, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 0, 10), std::invalid_argument);
}

TEST(RectContains, IncludesTheNearEdgesOnly) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The rectangle spans x from 10 to 40 and y from 20 to 60. Points at x = 40 or y = 60 are
    // outside, so rectangles that share an edge do not both contain a point on it.
    const Case cases[] = {
        {{25, 40}, true},  {{10, 20}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, r.Contains(c.point)) << c.point;
    }
    EXPECT_EQ((Vector2{25, 40}), r.center());
    // A negative width is not turned round: {8, 12} lies between 5 and 10 in x and still counts as
    // outside.
    EXPECT_FALSE((Rect{10, 10, -5, 5}.Contains({8, 12})));
}

TEST(MathfFunctions, SmoothStepBlendsWithTheCubic) {
    struct Case {
        float from, to, t, expected;
    };
    // The weight is t²(3 − 2t) with t clamped to 0..1. At t = 0.25 it is 0.15625, so 1 to 1.4
    // gives 1.0625; from may also be greater than to.
    const Case cases[] = {
        {1, 1.4f, 0, 1},  {1, 1.4f, 1, 1.4f}, {1, 1.4f, 0.5f, 1.2f},   {1, 1.4f, 0.25f, 1.0625f},
        {1, 1.4f, -3, 1}, {1, 1.4f, 7, 1.4f}, {10, 0, 0.75f, 1.5625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.expected, Mathf::SmoothStep(c.from, c.to, c.t), 1e-6f) << "t " << c.t;
    }
}

TEST(MathfFunctions, WrappingFunctionsHandleNegativeInput) {
    // Wrapping goes upwards from a negative value, so −0.5 in a length of 2 is 1.5, and a length
    // of 0 gives 0 instead of NaN.
    EXPECT_FLOAT_EQ(1.5f, Mathf::Repeat(-0.5f, 2));
    EXPECT_FLOAT_EQ(0.0f, Mathf::Repeat(3, 0));
    // The triangle wave of a scale pulse: 0 at 0 s, 0.5 at 1 s, 1 at 2 s, 0.5 at 3 s, 0 at 4 s.
    const float expected[] = {0, 0.5f, 1, 0.5f, 0};
    for (int s = 0; s <= 4; ++s) {
        EXPECT_FLOAT_EQ(expected[s], Mathf::PingPong(s * 0.5f, 1)) << s << " s";
    }
    // The shorter way from 10 to 350 is 20 degrees backwards: 340 − 360.
    EXPECT_FLOAT_EQ(-20.0f, Mathf::DeltaAngle(10, 350));
    EXPECT_FLOAT_EQ(20.0f, Mathf::DeltaAngle(350, 370));
    // A step of 4 is larger than the distance of 2, so the result stops at the target instead of
    // overshooting to 1.
    EXPECT_FLOAT_EQ(3.0f, Mathf::MoveTowards(5, 3, 4));
    EXPECT_FLOAT_EQ(4.0f, Mathf::MoveTowards(5, 3, 1));
    EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(2, 6, 3));
    // Equal ends would divide by zero; the result is 0.
    EXPECT_FLOAT_EQ(0.0f, Mathf::InverseLerp(2, 2, 3));
}

TEST(ColorConversion, Color32RoundsAndClamps) {
    // 0.5 × 255 is 127.5, which rounds up to 128.
    EXPECT_EQ((Color32{255, 128, 0, 255}), Color32::FromColor({1, 0.5f, 0, 1}));
    // Values above 1 become 255 and those below 0 become 0; NaN also has to end as 0, since
    // converting it straight to an integer is undefined.
    EXPECT_EQ((Color32{255, 0, 0, 0}),
              Color32::FromColor({3, -1, std::numeric_limits<float>::quiet_NaN(), 0}));
    // 51 / 255 is 0.2, so the way back divides by 255, not 256.
    EXPECT_EQ((Color{1, 0.2f, 0, 1}), (Color32{255, 51, 0, 255}.ToColor()));
    EXPECT_EQ((Color{0.5f, 0.5f, 0.5f, 1}), Color::Lerp(Color::Black(), Color::White(), 0.5f));
    EXPECT_EQ(Color::Clear(), Color::Lerp(Color::Black(), Color::Clear(), 2));
}

} // namespace
} // namespace Engine
