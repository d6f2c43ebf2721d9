#pragma once
// A line through a list of points, drawn as one strip of triangles. The points are in world
// space, or in the node's local space (following the node) when useWorldSpace is false. Widths
// are in world units whatever the hierarchy's scale, and blend from start to end along the
// line's length, like the colours. Corners are mitred (up to twice the width).
#include <memory>
#include <vector>

#include "platform/render/Vertex.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

class TypeRegistry;

class LineRenderer : public Renderable {
  public:
    /// Registers the fields for scene data (after Renderable).
    static void Register(TypeRegistry& registry);

    /// The points, in world space or the node's local space.
    std::vector<Vec3> positions;
    /// False: the points are local and the line moves, turns and scales with its node.
    bool useWorldSpace = true;
    /// World units across at the first point.
    float startWidth = 0.1f;
    /// World units across at the last point.
    float endWidth = 0.1f;
    /// Colour at the first point, blended along the length.
    Color startColor = Color::White();
    /// Colour at the last point.
    Color endColor = Color::White();
    /// Joins the last point back to the first.
    bool loop = false;
    /// A picture stretched along the whole line (its top along the left edge); none draws flat colour.
    SpriteRef sprite;

    /// Number of points.
    int PositionCount() const { return int(positions.size()); }
    /// Grows (new points at the origin) or shrinks the point list.
    void SetPositionCount(int count);
    /// Sets one point; an index outside the list is logged and ignored.
    void SetPosition(int index, Vec3 p);
    /// One point; the origin (and a logged error) outside the list.
    Vec3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    /// Sets both widths (world units).
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    /// The points in world space, repeated points dropped; what the strip is built on.
    const std::vector<Vec3>& WorldPoints();
    /// Draws the strip in one batch; nothing for fewer than two distinct points.
    void Render(RenderContext& ctx) override;

  private:
    std::vector<Vec3> world_;   // reused every draw
    std::vector<float> along_;  // distance from the start, per world point
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sea
