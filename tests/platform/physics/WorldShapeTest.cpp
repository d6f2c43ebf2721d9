/*
 * Tests shapes placed in the world by a matrix: whether two overlap, whether one contains a point,
 * and what placing a shape again does. Small builders make the matrices and shapes, and each table
 * of named cases runs through one loop. The tables pin down two edge rules: touching counts as
 * overlapping, and a shape without area neither overlaps nor contains anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/WorldShape.h"

using namespace sea;

namespace {

// Scale applies first, then rotation, then translation, so x and y are world units whatever the
// scale. In the UI row, x = 1 with scale 0.01 moves the box by one whole world unit.
Mat4 At(float x, float y, float zDegrees = 0, Vec3 scale = Vec3::One(), float yDegrees = 0) {
    return Mat4::TRS({x, y, 0}, Quat::Euler(0, yDegrees, zDegrees), scale);
}

// Takes half extents: Box(1, 1) is 2 wide and 2 high. The angle is in degrees and turns the box
// within its own shape, before the matrix applies.
ColliderShape Box(float hx, float hy, Vec2 centre = {}, float angle = 0) {
    return ColliderShape::Box(centre, {hx, hy}, angle);
}

// A U opening upwards: the notch is x in (1, 2), y in (1, 3).
ColliderShape U() {
    const std::vector<Vec2> outline = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    return ColliderShape::Polygon(outline);
}

struct Placed {
    ColliderShape shape;
    Mat4 world;
};

struct OverlapCase {
    const char* name;
    Placed a, b;
    bool overlap;
};

}  // namespace

TEST(WorldShape, OverlapTable) {
    const Mat4 id;
    const Mat4 ui = At(0, 0, 0, {0.01f, 0.01f, 1});  // 100 UI units per world unit
    // Two ways to flip x, a half turn about y and a negative scale. Both reverse the winding of
    // the corners in the plane, so code that expects counter-clockwise pieces is put to the test
    // by the mirrored rows.
    const Mat4 mirrorY = At(0, 0, 0, Vec3::One(), 180);
    const Mat4 mirrorX = At(0, 0, 0, {-1, 1, 1});
    // A unit box turned 45 degrees reaches 1.414 from its centre, so in the first row its left tip
    // is at 2.2 - 1.414 = 0.786, short of the other box's side at 1. In the second row the turned
    // box ends at x + y = 1.414 while the small one starts at x + y = 2. A circle at (1.5, 1.5) is
    // 0.707 from the corner (1, 1): radius 0.6 misses, 0.75 hits. The circle scaled by 1 and 3
    // gets radius 3 and passes the other's left side at 2.9.
    const OverlapCase cases[] = {
        {"rotated boxes crossing", {Box(1, 1), id}, {Box(1, 1), At(2.2f, 0, 45)}, true},
        {"rotated box clear of corner, bounds overlap",
         {Box(1, 1), At(0, 0, 45)},
         {Box(0.5f, 0.5f), At(1.5f, 1.5f)},
         false},
        {"box turned by its own angle", {Box(1, 1, {}, 45), id}, {Box(0.5f, 0.5f), At(1.5f, 1.5f)}, false},
        {"boxes sharing an edge", {Box(1, 1), id}, {Box(1, 1), At(2, 0)}, true},
        {"boxes sharing a corner", {Box(1, 1), id}, {Box(1, 1), At(2, 2)}, true},
        {"boxes just apart", {Box(1, 1), id}, {Box(1, 1), At(2.001f, 0)}, false},
        {"UI boxes side by side at scale 0.01",
         {Box(50, 50), ui},
         {Box(50, 50), At(1, 0, 0, {0.01f, 0.01f, 1})},
         true},
        {"box offset by its centre",
         {Box(0.5f, 0.5f, {3, 0}), id},
         {ColliderShape::Circle({}, 0.1f), At(3.5f, 0)},
         true},
        {"circle clear of box corner",
         {Box(1, 1), id},
         {ColliderShape::Circle({}, 0.6f), At(1.5f, 1.5f)},
         false},
        {"circle over box corner", {Box(1, 1), id}, {ColliderShape::Circle({}, 0.75f), At(1.5f, 1.5f)}, true},
        {"circle inside box", {Box(2, 2), id}, {ColliderShape::Circle({}, 0.5f), At(0.3f, 0)}, true},
        {"circle touching box side", {Box(1, 1), id}, {ColliderShape::Circle({}, 0.5f), At(1.5f, 0)}, true},
        {"circles touching",
         {ColliderShape::Circle({}, 1), id},
         {ColliderShape::Circle({}, 1), At(2, 0)},
         true},
        {"circles apart",
         {ColliderShape::Circle({}, 1), id},
         {ColliderShape::Circle({}, 1), At(2.01f, 0)},
         false},
        {"circle scaled by its larger axis",
         {ColliderShape::Circle({}, 1), At(0, 0, 0, {1, 3, 1})},
         {ColliderShape::Circle({}, 1), At(3.9f, 0)},
         true},
        {"circle in the notch of a U", {U(), id}, {ColliderShape::Circle({}, 0.4f), At(1.5f, 2)}, false},
        {"circle reaching the notch walls", {U(), id}, {ColliderShape::Circle({}, 0.6f), At(1.5f, 2)}, true},
        {"box in the notch of a U", {U(), id}, {Box(0.45f, 0.9f), At(1.5f, 2.05f)}, false},
        {"box across the U's arms", {U(), id}, {Box(1, 0.2f), At(1.5f, 2.5f)}, true},
        {"small U floating in the notch of a U",
         {U(), id},
         {U(), At(1.125f, 1.5f, 0, {0.25f, 0.25f, 1})},
         false},
        {"small U resting on the notch floor", {U(), id}, {U(), At(1.125f, 1, 0, {0.25f, 0.25f, 1})}, true},
        {"box mirrored by a y turn of 180",
         {Box(0.5f, 0.5f, {2, 0}), mirrorY},
         {ColliderShape::Circle({}, 0.1f), At(-2, 0)},
         true},
        {"mirrored box not where the unmirrored one was",
         {Box(0.5f, 0.5f, {2, 0}), mirrorY},
         {ColliderShape::Circle({}, 0.1f), At(2, 0)},
         false},
        {"mirrored U keeps its notch",
         {U(), mirrorX},
         {ColliderShape::Circle({}, 0.4f), At(-1.5f, 2)},
         false},
        {"mirrored U keeps its base",
         {U(), mirrorX},
         {ColliderShape::Circle({}, 0.4f), At(-1.5f, 0.5f)},
         true},
        {"mirrored boxes overlap", {Box(1, 1), mirrorX}, {Box(1, 1), At(1, 0, 0, {-1, 1, 1})}, true},
        {"sheared box",
         {Box(1, 1),
          [] {
              Mat4 m;
              // Element 4 adds y to x, so the box's top edge at y = 1 runs from x = 0 to 2 and
              // meets the circle at 1.9. Without the shear the box would end at x = 1.
              m.m[4] = 1;
              return m;
          }()},
         {ColliderShape::Circle({}, 0.1f), At(1.9f, 1)},
         true},
        {"box of zero width", {Box(0, 1), id}, {Box(1, 1), id}, false},
        {"box squashed to zero by scale", {Box(1, 1), At(0, 0, 0, {0, 1, 1})}, {Box(1, 1), id}, false},
        {"box flattened by parallel axes",
         {Box(1, 1),
          [] {
              Mat4 m;
              m.m[4] = 1;
              // Both axes now map onto x, so the box collapses to a line although neither axis has
              // length zero. Checking the axis lengths alone would not notice.
              m.m[5] = 0;
              return m;
          }()},
         {Box(1, 1), id},
         false},
        {"circle of radius zero", {ColliderShape::Circle({}, 0), id}, {Box(1, 1), id}, false},
    };
    for (const OverlapCase& c : cases) {
        const WorldShape a(c.a.shape, c.a.world), b(c.b.shape, c.b.world);
        EXPECT_EQ(a.Overlaps(b), c.overlap) << c.name;
        // Overlap is symmetric, and swapping also runs mixed pairs, such as a circle and a box,
        // from the other side.
        EXPECT_EQ(b.Overlaps(a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(WorldShape, PointContainmentTable) {
    struct Case {
        const char* name;
        Placed shape;
        Vec2 point;
        bool inside;
    };
    // The turned box ends where |x| + |y| = 1.414, so (0.9, 0.9) with sum 1.8 is out and (1.4, 0)
    // is in, the reverse of the unturned box. The point (1.8, 0.8) is about 1.13 from the circle's
    // centre (1, 0): outside the radius of 1, yet within the circle's bounds.
    const Case cases[] = {
        {"box centre", {Box(1, 1), At(5, 5)}, {5, 5}, true},
        {"box edge", {Box(1, 1), At(5, 5)}, {6, 5}, true},
        {"box just outside", {Box(1, 1), At(5, 5)}, {6.001f, 5}, false},
        {"rotated box corner region", {Box(1, 1), At(0, 0, 45)}, {0.9f, 0.9f}, false},
        {"rotated box tip", {Box(1, 1), At(0, 0, 45)}, {1.4f, 0}, true},
        {"U notch", {U(), {}}, {1.5f, 2}, false},
        {"U arm", {U(), {}}, {0.5f, 2.5f}, true},
        {"U base", {U(), {}}, {1.5f, 0.5f}, true},
        {"mirrored box", {Box(0.5f, 0.5f, {2, 0}), At(0, 0, 0, Vec3::One(), 180)}, {-2, 0.2f}, true},
        {"circle rim", {ColliderShape::Circle({1, 0}, 1), {}}, {2, 0}, true},
        {"circle outside", {ColliderShape::Circle({1, 0}, 1), {}}, {1.8f, 0.8f}, false},
        {"zero-area box", {Box(1, 0), {}}, {0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldShape(c.shape.shape, c.shape.world).Contains(c.point), c.inside) << c.name;
}

TEST(WorldShape, ReplacingFollowsTheNewMatrix) {
    WorldShape s(Box(1, 1), At(0, 0));
    // Placing again must replace both the geometry and the bounds. Anything kept from the first
    // placing would leave (0, 0) inside or min.x at -1 instead of 10 - 1 = 9.
    s.Place(Box(1, 1), At(10, 0));
    EXPECT_FALSE(s.Contains({0, 0}));
    EXPECT_TRUE(s.Contains({10.5f, 0.5f}));
    EXPECT_FLOAT_EQ(s.Bounds().min.x, 9);
    EXPECT_FLOAT_EQ(s.Bounds().max.x, 11);
    // A scale of zero leaves no area, so the shape must become empty rather than keep its previous
    // placing.
    s.Place(Box(1, 1), At(0, 0, 0, {0, 0, 1}));
    EXPECT_TRUE(s.IsEmpty());
}
