/*
 * Draws lines through a recording renderer and checks the triangles they produce, with no picture
 * involved. Points go through the node's transform when they are local, repeated neighbours are
 * dropped, and each remaining point gives two vertices, first the one on the left of the line's
 * direction and then the one on the right. Expected positions are written in world units and
 * converted with the fixture's camera mapping. Vertex numbers in the tests depend on this order:
 * point i owns vertices 2i and 2i + 1.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxFixture.h"
#include "platform/fx/LineRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/Sprite.h"

using namespace sea;
using namespace sea::testing;

namespace {

class LineRendererTest : public FxFixture {
  protected:
    LineRenderer* Make(std::vector<Vec3> points, bool worldSpace = true, Node* parent = nullptr) {
        Node* n = parent ? parent->CreateChild("Line") : scene->CreateRoot("Line");
        auto* line = n->AddComponent<LineRenderer>();
        line->positions = std::move(points);
        line->useWorldSpace = worldSpace;
        return line;
    }
    static void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
};

TEST_F(LineRendererTest, TwoPointsMakeAQuadWithTaperedWidthsAndBlendedColours) {
    LineRenderer* line = Make({{0, 0, 0}, {2, 0, 0}});
    line->SetWidth(0.2f, 0.6f);
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 0};
    const auto& calls = Draw(*line);
    ASSERT_EQ(calls.size(), 1u);
    const auto& v = calls[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(calls[0].indices.size(), 6u);
    // Each point gets a vertex either side of the line, half the width away.
    ExpectNear(v[0].pos, Pixel({0, 0.1f}));
    ExpectNear(v[1].pos, Pixel({0, -0.1f}));
    ExpectNear(v[2].pos, Pixel({2, 0.3f}));
    ExpectNear(v[3].pos, Pixel({2, -0.3f}));
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[3].color, (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(v[3].uv.x, 1);
}

TEST_F(LineRendererTest, LocalPointsFollowTheNodeButWidthsStayInWorldUnits) {
    Node* canvas = scene->CreateRoot("Canvas");
    // The scale takes the local point (0, 100) to (0, 1), and the canvas position moves it to (1,
    // 2). The width of 0.2 is not scaled, so the edges lie at x = 0.9 and 1.1.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    canvas->SetPosition({1, 1, 0});
    LineRenderer* line = Make({{0, 0, 0}, {0, 100, 0}}, false, canvas);
    line->SetWidth(0.2f, 0.2f);
    const auto& v = Draw(*line)[0].vertices;
    ExpectNear(v[0].pos, Pixel({0.9f, 1}));  // the normal of an upward line points left
    ExpectNear(v[2].pos, Pixel({0.9f, 2}));
    ExpectNear(v[3].pos, Pixel({1.1f, 2}));

    line->useWorldSpace = true;  // the same numbers as world points ignore the node
    // Drawing again clears the recorder's calls, so the earlier reference v must not be read from
    // here on.
    const auto& w = Draw(*line)[0].vertices;
    ExpectNear(w[2].pos, Pixel({-0.1f, 100}));
}

TEST_F(LineRendererTest, CornersAreMitredAndRepeatedPointsDropped) {
    LineRenderer* line = Make({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->SetWidth(0.2f, 0.2f);
    const auto& calls = Draw(*line);
    // Three distinct points give 3 x 2 vertices, and two segments of two triangles give 2 x 6
    // indices. A repeated point kept in the list would form a segment with no direction.
    ASSERT_EQ(calls[0].vertices.size(), 6u);  // the repeated corner counts once
    EXPECT_EQ(calls[0].indices.size(), 12u);
    // A right-angle corner: the outer edges of both legs meet at (1.1, -0.1).
    ExpectNear(calls[0].vertices[3].pos, Pixel({1.1f, -0.1f}));
    // On the inner side, the edge at y = 0.1 above the first leg meets the edge at x = 0.9 beside
    // the second.
    ExpectNear(calls[0].vertices[2].pos, Pixel({0.9f, 0.1f}));
}

TEST_F(LineRendererTest, ALoopClosesBackToTheFirstPoint) {
    LineRenderer* line = Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    line->loop = true;
    const auto& calls = Draw(*line);
    EXPECT_EQ(calls[0].vertices.size(), 10u);  // four corners and the first again
    EXPECT_EQ(calls[0].indices.size(), 24u);   // four sides of two triangles
    // The closing pair must land on the opening pair, so both ends of the loop need the same
    // corner join or a gap would show.
    ExpectNear(calls[0].vertices[8].pos, calls[0].vertices[0].pos);
}

TEST_F(LineRendererTest, ASpriteStretchesAlongTheWholeLine) {
    LineRenderer* line = Make({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    line->sprite = SpriteRef(Sprite::FromImage(Image(8, 4)));
    const auto& calls = Draw(*line);
    ASSERT_NE(calls[0].texture, nullptr);
    const auto& v = calls[0].vertices;
    // Texture position follows distance, not point number: the middle point is 1 along a length of
    // 3, giving 1/3, where counting points would give 1/2.
    EXPECT_NEAR(v[2].uv.x, 1.0f / 3, 1e-6f);  // a third of the length
    EXPECT_NEAR(v[4].uv.x, 1, 1e-6f);
    EXPECT_NEAR(v[0].uv.y, 0, 1e-6f);  // the picture's top along the left edge
    EXPECT_NEAR(v[1].uv.y, 1, 1e-6f);
}

TEST_F(LineRendererTest, NothingToDrawForFewerThanTwoDistinctPoints) {
    // Covers no points, one point, and two equal points that count as one. None of them may reach
    // the renderer, not even as an empty call.
    for (auto points : std::vector<std::vector<Vec3>>{{}, {{1, 1, 0}}, {{0, 0, 0}, {0, 0, 0}}}) {
        LineRenderer* line = Make(points);
        EXPECT_TRUE(Draw(*line).empty()) << points.size() << " points";
        engine.DestroyImmediate(line->GetNode());
    }
}

TEST_F(LineRendererTest, SetPositionOutsideTheListIsLoggedAndIgnored) {
    LineRenderer* line = Make({});
    // Setting the count makes room for indices 0 and 1; SetPosition does not grow the list, so
    // index 2 is refused below.
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    EXPECT_EQ(line->GetPosition(1), (Vec3{3, 4, 0}));
    line->SetPosition(2, {9, 9, 0});
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_TRUE(log.Contains("LineRenderer on 'Line': point 2 is outside its 2 points; ignored"));
}

}  // namespace
