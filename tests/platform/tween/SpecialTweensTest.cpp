/*
 * Covers the tweens whose path is more than a straight blend: punches, shakes, jumps, waypoint
 * paths and rotations. Most tests read and write one vector through a getter and a setter, set it
 * by hand, then step time and compare it with points worked out in advance. Linear easing is set
 * where values are checked midway, so that elapsed time is also progress. Punches and shakes are
 * sampled frame by frame instead, since what matters is their bounds, their swings and a return to
 * the start.
 */
#include "TweenFixture.h"

#include <cmath>

using namespace sea;

namespace {

class SpecialTweensTest : public sea::testing::TweenFixture {
protected:
    auto Get() { return [this] { return v; }; }
    auto Set() { return [this](Vec3 p) { v = p; }; }
    Vec3 v{1, 2, 3};
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(SpecialTweensTest, PunchSwingsOutAndEndsExactlyAtTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
        // Four half-swings cross the start three times and ten cross it nine times. With
        // elasticity 0 the offset stays on one side, so there is no crossing.
        int expectedSignChanges;
    };
    // 1 s punches: vibrato 4 gives 4 half-swings; elasticity 0 never swings back past the start.
    const Case cases[] = {{4, 1.0f, 3}, {4, 0.0f, 0}, {10, 0.5f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + " elasticity " + std::to_string(c.elasticity));
        TweenManager::Instance().KillAll();
        v = {1, 2, 3};
        Tweens::Punch(Handle{}, Get(), Set(), {0, 0, 50}, 1.0f, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        float peak = 0, previous = 0;
        int signChanges = 0;
        for (int i = 0; i < 1000; ++i) {
            Step(0.001f);
            const float offset = v.z - 3.0f;
            peak = std::max(peak, offset);
            if (offset < -1e-3f) {
                EXPECT_GT(c.elasticity, 0.0f);
            }
            // Offsets within 0.001 of the start are ignored, and previous keeps the last clear
            // offset. A crossing that takes several tiny samples therefore still counts once, and
            // rounding noise around zero does not count.
            if (std::fabs(offset) > 1e-3f && std::fabs(previous) > 1e-3f && (offset > 0) != (previous > 0))
                ++signChanges;
            if (std::fabs(offset) > 1e-3f) previous = offset;
            // An axis with no punch must not move at all, not even by rounding.
            EXPECT_EQ(v.x, 1.0f);
        }
        EXPECT_GT(peak, 35.0f);  // reaches most of the punch on its first swing
        EXPECT_LE(peak, 50.0f);
        EXPECT_EQ(signChanges, c.expectedSignChanges);
        EXPECT_EQ(v, Vec3(1, 2, 3));
    }
}

TEST_F(SpecialTweensTest, PunchCompletedEarlyRestsAtTheStart) {
    TweenRef t = Tweens::Punch(Handle{}, Get(), Set(), {0, 0, 50}, 1.5f, 4, 5.0f);
    Step(0.2f);
    EXPECT_NE(v, Vec3(1, 2, 3));
    t.Kill(true);
    // Completing early lands on the start, not on the punched offset.
    EXPECT_EQ(v, Vec3(1, 2, 3));
}

TEST_F(SpecialTweensTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    v = {0, 0, 0};
    Tweens::Shake(Handle{}, Get(), Set(), {2, 1, 0}, 1.0f, 20, 45.0f, true).SetEase(Ease::Linear);
    float largestEarly = 0, largestLate = 0;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        // The strength is a limit for each axis, so an axis with strength 0 stays exactly still.
        // The largest offset of the first 30 frames is later compared with that of the other 70.
        EXPECT_LE(std::fabs(v.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(v.y), 1.0f + 1e-4f);
        EXPECT_EQ(v.z, 0.0f);
        (i < 30 ? largestEarly : largestLate) = std::max(i < 30 ? largestEarly : largestLate, v.Length());
    }
    EXPECT_GT(largestEarly, 0.5f);
    EXPECT_LT(largestLate, largestEarly);  // fades out
    EXPECT_EQ(v, Vec3(0, 0, 0));
}

TEST_F(SpecialTweensTest, JumpArcsOverAStraightMove) {
    v = {0, 0, 0};
    // Two jumps share the second, so each arc lasts 0.5 s. At 0.625 s the second arc is a quarter
    // done: the height is 2 times the sine of 45 degrees, about 1.41, while x has gone 6.25.
    TweenRef t = Tweens::Jump(Handle{}, Get(), Set(), {10, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);  // top of the first arc
    ExpectNear(v, {2.5f, 2.0f, 0});
    Step(0.25f);  // landing between the arcs
    ExpectNear(v, {5, 0, 0});
    Step(0.125f);
    ExpectNear(v, {6.25f, 2.0f * std::sin(kPi * 0.25f), 0});
    Step(10.0f);
    EXPECT_EQ(v, Vec3(10, 0, 0));
    EXPECT_FALSE(t.IsActive());

    // In place and relative: the hop of a node that jumps where it stands.
    v = {1, 5, 0};
    // The empty end is an offset of zero because the jump is relative. Only the arc moves the
    // value, from 5 up to 20 and back.
    Tweens::Jump(Handle{}, Get(), Set(), {}, 15.0f, 1, 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(v, {1, 20, 0});
    Step(0.5f);
    EXPECT_EQ(v, Vec3(1, 5, 0));
}

TEST_F(SpecialTweensTest, LinearPathAtConstantSpeed) {
    v = {0, 0, 0};
    // Lengths 3 then 1: a quarter of the time covers 1 unit.
    Tweens::Path(Handle{}, Get(), Set(), {{3, 0, 0}, {3, 1, 0}}, 4.0f).SetEase(Ease::Linear);
    Step(1.0f);
    ExpectNear(v, {1, 0, 0});
    // At 3.5 s the path has covered 3.5 of its 4 units: the whole first leg and half of the
    // second. Equal time for each leg would give another point.
    Step(2.5f);
    ExpectNear(v, {3, 0.5f, 0});
    Step(1.0f);
    EXPECT_EQ(v, Vec3(3, 1, 0));
}

TEST_F(SpecialTweensTest, CurvedPathPassesThroughItsWaypoints) {
    v = {0, 0, 0};
    const Vec3 mid{2, 2, 0}, end{4, 0, 0};
    Tweens::Path(Handle{}, Get(), Set(), {mid, end}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    float closest = 1e9f, highest = 0;
    for (int i = 0; i < 200; ++i) {
        Step(0.005f);
        // The straight legs alone measure about 5.66, so a frame moves roughly 0.03 units. If the
        // curve passes through mid, some frame falls within 0.05 of it.
        closest = std::min(closest, Vec3::Distance(v, mid));
        highest = std::max(highest, v.y);
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_LT(highest, 2.3f);  // smooth, not a wild overshoot
    EXPECT_EQ(v, end);
}

TEST_F(SpecialTweensTest, RotateModes) {
    struct Case {
        const char* name;
        RotateMode mode;
        Vec3 start, end;
        Vec3 half;  // Euler angles halfway (as read back through the quaternion for AxisAdd)
    };
    // From 350 to 10, the short way climbs through 360 and the long way falls through 180. The
    // halfway angle is what separates them, since both ends look alike.
    const Case cases[] = {
        {"fast takes the short way", RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, {0, 0, 360}},
        {"beyond 360 spins as asked", RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, -360}, {0, 0, -180}},
        {"beyond 360 goes the long way", RotateMode::FastBeyond360, {0, 0, 350}, {0, 0, 10}, {0, 0, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager::Instance().KillAll();
        v = c.start;
        Tweens::Rotate(Handle{}, Get(), Set(), c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Step(0.5f);
        ExpectNear(v, c.half);
        Step(0.5f);
        // The short way from 350 can end a full turn above 10, so both angles are wrapped before
        // they are compared.
        EXPECT_NEAR(WrapAngle(v.z), WrapAngle(c.end.z), 1e-3f);
    }
}

TEST_F(SpecialTweensTest, AxisAddTurnsAboutTheOwnAxisInTheGivenDirection) {
    Quat q = Quat::Euler(0, 0, 90);
    auto getQ = [&] { return q; };
    auto setQ = [&](const Quat& r) { q = r; };
    Tweens::AxisAdd(Handle{}, getQ, setQ, {0, 180, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // The added turn stands on the right of the product, so it is about the object's own axis. For
    // a half turn both directions end alike, and only this halfway check shows which way it went.
    EXPECT_LT(Quat::Angle(q, Quat::Euler(0, 0, 90) * Quat::Euler(0, 90, 0)), 0.1f);
    Step(0.5f);
    EXPECT_LT(Quat::Angle(q, Quat::Euler(0, 0, 90) * Quat::Euler(0, 180, 0)), 0.1f);

    // Incremental loops keep adding the same turn.
    Vec3 e{};
    Tweens::Rotate(Handle{}, [&] { return e; }, [&](Vec3 r) { e = r; }, {0, 0, -30}, 0.1f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Ten steps of 0.05 s make five loops of 0.1 s, and five turns of -30 add up to -150.
    Step(0.05f, 10);
    EXPECT_NEAR(e.z, -150.0f, 1e-3f);
}

TEST_F(SpecialTweensTest, EveryValueType) {
    Vec2 a{0, 0};
    Color c = Color::White();
    Quat q{};
    Tweens::To(Handle{}, [&] { return a; }, [&](Vec2 n) { a = n; }, {4, -4}, 1.0f).SetEase(Ease::Linear);
    Tweens::To(Handle{}, [&] { return c; }, [&](const Color& n) { c = n; }, Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(Handle{}, [&] { return q; }, [&](const Quat& n) { q = n; }, Quat::Euler(0, 0, 90), 1.0f)
        .SetEase(Ease::Linear);
    // The three tweens run side by side on separate variables. Halfway, the rotation is compared
    // by angle, while the end values must match exactly.
    Step(0.5f);
    EXPECT_EQ(a, Vec2(2, -2));
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_LT(Quat::Angle(q, Quat::Euler(0, 0, 45)), 0.1f);
    Step(0.5f);
    EXPECT_EQ(c, Color::Clear());
    EXPECT_EQ(q, Quat::Euler(0, 0, 90));
}
