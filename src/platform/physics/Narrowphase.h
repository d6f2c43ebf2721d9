#pragma once
// Exact overlap tests between convex polygons and circles. Touching counts as overlapping:
// shapes closer than kTouchTolerance (world units) overlap, and so does a point on a boundary.
#include "platform/core/Math.h"
#include "platform/physics/ConvexPolygon.h"

namespace sea {

class Narrowphase {
  public:
    /// Distance below which two shapes are taken to touch; absorbs rounding in shared edges.
    static constexpr float kTouchTolerance = 1e-5f;

    /// Separating-axis test over the edge normals of both polygons (counter-clockwise, non-degenerate).
    static bool PolygonsOverlap(const ConvexPolygon& a, const ConvexPolygon& b);
    /// True when the circle touches or intersects the polygon, or lies inside it.
    static bool CirclePolygonOverlap(Vec2 centre, float radius, const ConvexPolygon& polygon);
    /// True when the circles touch or intersect.
    static bool CirclesOverlap(Vec2 centreA, float radiusA, Vec2 centreB, float radiusB);
    /// True when the point lies inside the polygon or on its boundary.
    static bool PolygonContains(const ConvexPolygon& polygon, Vec2 point);
    /// True when the point lies inside the circle or on its boundary.
    static bool CircleContains(Vec2 centre, float radius, Vec2 point);
};

}  // namespace sea
