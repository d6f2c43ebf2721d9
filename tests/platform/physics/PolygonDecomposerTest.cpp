/*
 * Checks that splitting an outline into convex pieces neither loses nor invents area. Two
 * independent helpers, a shoelace area and an even-odd inside test, supply the reference answers,
 * and the pieces are compared with them by total area and by point sampling. Further cases bound
 * the number of pieces and look at the error text returned for outlines that are degenerate or
 * cross themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/Narrowphase.h"
#include "platform/physics/PolygonDecomposer.h"

using namespace sea;

namespace {

// Shoelace formula: the cross products of successive corners add up to twice the signed area, and
// fabs makes the winding irrelevant. The 2 by 2 square gives 0 + 4 + 4 + 0 = 8, halved to 4.
float Area(const std::vector<Vec2>& outline) {
    float a = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        a += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return std::fabs(a) * 0.5f;
}

// Even-odd rule: the reference answer for "inside the outline".
bool InsideOutline(const std::vector<Vec2>& o, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is tested too. The y
    // comparison holds only for an edge that spans p.y, which rules out horizontal edges and with
    // them a division by zero.
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        if ((o[i].y > p.y) != (o[j].y > p.y) &&
            p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
            inside = !inside;
    return inside;
}

struct Outline {
    const char* name;
    std::vector<Vec2> points;
};

}  // namespace

TEST(PolygonDecomposer, PiecesTileTheOutlineExactly) {
    const Outline outlines[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"U clockwise", {{0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {0, 0}}},
        {"star",
         {{0, 3},
          {0.7f, 1},
          {3, 1},
          {1.1f, -0.4f},
          {1.9f, -2.6f},
          {0, -1.2f},
          {-1.9f, -2.6f},
          {-1.1f, -0.4f},
          {-3, 1},
          {-0.7f, 1}}},
        {"comb",
         {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"spiral",
         {{0, 0},
          {4, 0},
          {4, 4},
          {1, 4},
          {1, 2},
          {2.5f, 2},
          {2.5f, 3},
          {3, 3},
          {3, 1},
          {0.5f, 1},
          {0.5f, 5},
          {0, 5}}},
        {"collinear and repeated points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 1}}},
        {"puzzle piece tab", {{0, 0}, {40, 0}, {40, 30}, {55, 30}, {55, 70}, {40, 70}, {40, 100}, {0, 100}}},
    };
    for (const Outline& o : outlines) {
        const PolygonDecomposer::Result r = PolygonDecomposer::Decompose(o.points);
        EXPECT_EQ(r.error, "") << o.name;
        ASSERT_FALSE(r.pieces.empty()) << o.name;
        float total = 0;
        for (const ConvexPolygon& p : r.pieces) {
            EXPECT_LE(p.count, ConvexPolygon::kMaxVertices) << o.name;
            // The clockwise U must pass this as well, so the input's winding may not carry over.
            // The signed sum below depends on it, as a clockwise piece would subtract its area.
            EXPECT_GT(p.TwiceSignedArea(), 0) << o.name << ": pieces are counter-clockwise";
            total += p.TwiceSignedArea() * 0.5f;
        }
        // An overlap and a gap of equal size would cancel out in this sum, which is why positions
        // are sampled as well.
        EXPECT_NEAR(total, Area(o.points), 1e-3f * Area(o.points))
            << o.name << ": pieces neither overlap nor leave gaps";

        // Sample a grid off the edges: inside a piece exactly where inside the outline.
        Aabb b = Aabb::At(o.points[0]);
        for (Vec2 p : o.points) b.Include(p);
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                // The uneven offsets 0.37 and 0.61 keep samples off the corners' round
                // coordinates, where the two inside tests could differ on an edge point. For the
                // square the first sample is about (0.018, 0.030).
                const Vec2 p{b.min.x + (b.max.x - b.min.x) * (i + 0.37f) / 41,
                             b.min.y + (b.max.y - b.min.y) * (j + 0.61f) / 41};
                bool inPiece = false;
                for (const ConvexPolygon& piece : r.pieces)
                    inPiece = inPiece || Narrowphase::PolygonContains(piece, p);
                EXPECT_EQ(inPiece, InsideOutline(o.points, p)) << o.name << " at " << p.x << "," << p.y;
            }
    }
}

TEST(PolygonDecomposer, MergesTrianglesIntoFewConvexPieces) {
    EXPECT_EQ(PolygonDecomposer::Decompose(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}).pieces.size(),
              1u);
    // Eight corners triangulate into 8 - 2 = 6 triangles, so a limit of 3 can be met only by
    // merging. By hand the U splits into a base and two arms.
    const std::vector<Vec2> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_LE(PolygonDecomposer::Decompose(u).pieces.size(), 3u);
}

TEST(PolygonDecomposer, UnusableOutlinesSayWhy) {
    const Outline bad[] = {
        {"two points", {{0, 0}, {1, 1}}},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}}},
    };
    for (const Outline& o : bad) {
        const PolygonDecomposer::Result r = PolygonDecomposer::Decompose(o.points);
        EXPECT_TRUE(r.pieces.empty()) << o.name;
        // The last two outlines do have three or more points, yet must get the same message:
        // points that add no corner do not count.
        EXPECT_NE(r.error.find("needs at least 3 points"), std::string::npos) << o.name << ": " << r.error;
    }
    // A bow tie crosses itself: reported, and still covered roughly rather than dropped.
    const std::vector<Vec2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1). The two lobes wind opposite ways, so
    // the signed area is 0 - 4 + 4 + 0 = 0 and cannot tell this outline from a flat one.
    const PolygonDecomposer::Result r = PolygonDecomposer::Decompose(bowTie);
    EXPECT_NE(r.error.find("crosses itself"), std::string::npos) << r.error;
    EXPECT_FALSE(r.pieces.empty());
}
