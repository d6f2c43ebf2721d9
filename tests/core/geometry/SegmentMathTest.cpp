/*
 * Table-driven checks of the 2D and 3D distance from a point to a segment and of projection onto a
 * line and onto a segment. The same distance cases run through both forms, so the two must agree.
 * Results are compared within small tolerances because the inputs pass through float arithmetic.
 * The last test covers conversion between the vector types.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/MathVector2.h"
#include "core/MathVector3.h"
#include "core/VectorExtensions.h"

namespace {

using sea::Vec2;
using sea::Vec3;
using seaside::MathVector2;
using seaside::MathVector3;

struct DistanceCase {
    const char* what;
    Vec2 point, start, end;
    float expected;
};

TEST(SegmentMath, PointToSegmentDistance) {
    const DistanceCase cases[] = {
        {"above the middle", {1, 1}, {0, 0}, {2, 0}, 1},
        {"behind the start", {-1, 0}, {0, 0}, {2, 0}, 1},
        {"beyond the end", {3, 4}, {0, 0}, {2, 0}, std::sqrt(17.0f)},
        {"on the start", {0, 0}, {0, 0}, {2, 0}, 0},
        {"on the end", {2, 0}, {0, 0}, {2, 0}, 0},
        {"zero-length segment", {3, 4}, {0, 0}, {0, 0}, 5},
        {"on the line inside", {1, 0}, {0, 0}, {2, 0}, 0},
        {"on a horizontal track at the same y", {3.3f, 0.7f}, {0.1f, 0.7f}, {9.9f, 0.7f}, 0},
        {"on a slanted line", {0.3f, 0.6f}, {0.1f, 0.2f}, {1.1f, 2.2f}, 0},
        {"right angle at the start", {0, 3}, {0, 0}, {4, 0}, 3},
    };
    // Expected values can be worked out by hand: for point (3, 4) and segment (0, 0) to (2, 0) the
    // nearest point is the end, so the distance is sqrt(1*1 + 4*4) = sqrt(17).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float d2 = MathVector2::PointToLineDistanceSegment(c.point, c.start, c.end);
        // Checked apart from the value so that a failed square root or a division by a zero length
        // is named as NaN in the report.
        EXPECT_FALSE(std::isnan(d2));
        EXPECT_NEAR(d2, c.expected, 1e-4f);
        // The 3D form uses x and y only.
        const float d3 =
            MathVector3::PointToLineDistanceSegment(Vec3(c.point, 7), Vec3(c.start, -3), Vec3(c.end, 2));
        EXPECT_NEAR(d3, c.expected, 1e-4f);
    }
}

TEST(SegmentMath, IntegerPointsGiveTheSameDistances) {
    EXPECT_NEAR(MathVector2::PointToLineDistanceSegment(seaside::Point{1, 1}, {0, 0}, {2, 0}), 1, 1e-6f);
    EXPECT_NEAR(MathVector2::PointToLineDistanceSegment(seaside::Point{3, 4}, {0, 0}, {2, 0}),
                std::sqrt(17.0f), 1e-5f);
    EXPECT_NEAR(MathVector2::PointToLineDistanceSegment(seaside::Point{3, 4}, {0, 0}, {0, 0}), 5, 1e-6f);
}

struct ProjectionCase {
    const char* what;
    Vec3 point, p1, p2;
    Vec3 onLine, onSegment;
};

TEST(SegmentMath, Projections) {
    const ProjectionCase cases[] = {
        {"inside", {1, 5, 0}, {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"beyond the second end", {6, 1, 0}, {0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {4, 0, 0}},
        {"before the first end", {-2, -1, 0}, {0, 0, 0}, {4, 0, 0}, {-2, 0, 0}, {0, 0, 0}},
        {"diagonal", {0, 2, 0}, {0, 0, 0}, {2, 2, 0}, {1, 1, 0}, {1, 1, 0}},
        {"degenerate line", {3, 3, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    // The line result may leave the segment while the segment result is clamped. For (6, 1, 0) on
    // (0, 0, 0) to (4, 0, 0) the fraction is 24 / 16 = 1.5, giving x = 6 on the line and x = 4 on
    // the segment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 q = MathVector3::ProjectionOnStraightLine(c.point, c.p1, c.p2);
        const Vec3 s = MathVector3::ProjectionOnLineSegment(c.point, c.p1, c.p2);
        EXPECT_NEAR(Vec3::Distance(q, c.onLine), 0, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(s, c.onSegment), 0, 1e-5f);
    }
}

TEST(SegmentMath, VectorConversionsDropAndZeroZ) {
    EXPECT_EQ(seaside::VectorExtensions::ToV3(Vec2{1, 2}), Vec3(1, 2, 0));
    EXPECT_EQ(seaside::VectorExtensions::ToV2(Vec3{1, 2, 3}), Vec2(1, 2));
}

}  // namespace
