#pragma once
// A collider's shape in its node's local space: a rotated box, a circle, or a simple polygon
// (concave allowed) that is decomposed into convex pieces when it is made, not per frame.
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ConvexPolygon.h"

namespace sea {

class ColliderShape {
  public:
    enum class Kind { Box, Circle, Polygon };

    /// An empty box (touches nothing).
    ColliderShape() = default;
    /// A box around `centre` with the given half extents, turned by `angleDegrees` (counter-clockwise).
    /// Negative extents count as their size; a zero extent makes a shape without area.
    static ColliderShape Box(Vec2 centre, Vec2 halfExtents, float angleDegrees = 0);
    /// A circle; a radius of 0 or less makes a shape without area.
    static ColliderShape Circle(Vec2 centre, float radius);
    /// A polygon from its outline (either winding), shifted by `offset`. An unusable outline is logged
    /// with `context` (for example the node path) and gives a shape without area or a rough cover.
    static ColliderShape Polygon(std::span<const Vec2> outline, Vec2 offset = {},
                                 std::string_view context = {});

    Kind GetKind() const { return kind_; }
    /// False for shapes that can never touch anything (zero size, radius 0, degenerate outline).
    bool HasArea() const { return kind_ == Kind::Circle ? radius_ > 0 : !pieces_.empty(); }
    /// The convex pieces of a box or polygon in local space, counter-clockwise; empty for a circle.
    const std::vector<ConvexPolygon>& Pieces() const { return pieces_; }
    /// Centre of a circle in local space.
    Vec2 Centre() const { return centre_; }
    /// Radius of a circle in local units.
    float Radius() const { return radius_; }

  private:
    Kind kind_ = Kind::Box;
    std::vector<ConvexPolygon> pieces_;
    Vec2 centre_;
    float radius_ = 0;
};

}  // namespace sea
