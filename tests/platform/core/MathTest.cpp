/*
 * Checks rotations, matrices and angle helpers by round trips and hand-computed results, within
 * small tolerances.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using namespace sea;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerRoundTripsThroughQuaternion) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 180, 0}, {30, 45, 60}, {0, 0, 270}, {10, 350, 5}};
    for (Vec3 e : cases) {
        Quat q = Quat::Euler(e);
        Quat back = Quat::Euler(q.ToEuler());
        // Compares the rotations and not the angles, because different triples can mean the same
        // turn: {0, 180, 0} equals {180, 0, 180}.
        EXPECT_LT(Quat::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Math, YRotationOf180MirrorsX) {
    Mat4 m = Mat4::TRS({}, Quat::Euler(0, 180, 0), Vec3::One());
    ExpectNear(m.MultiplyPoint({1, 2, 0}), {-1, 2, 0});
}

TEST(Math, InverseSurvivesZeroZScale) {
    Mat4 m = Mat4::TRS({3, 4, 5}, Quat::Euler(0, 0, 30), {2, 2, 0});
    Mat4 inv = m.AffineInverse();
    Vec3 p{1.5f, -2, 0};
    Vec3 back = inv.MultiplyPoint(m.MultiplyPoint(p));
    // The zero scale flattens z for good, so x and y must come back while z need just be finite.
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_TRUE(std::isfinite(back.z));
}

TEST(Math, AnglesWrapAndDelta) {
    EXPECT_FLOAT_EQ(WrapAngle(-90), 270);
    EXPECT_FLOAT_EQ(WrapAngle(720), 0);
    // The result is the signed shorter way round: from 350 to 10 is 20, not -340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}
