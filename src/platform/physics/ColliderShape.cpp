/*
 * Builds local shapes for the three collider kinds. Boxes and polygons end up as convex pieces,
 * while a circle keeps only its centre and radius. Unusable sizes leave the shape without area
 * instead of failing.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/PolygonDecomposer.h"

namespace sea {

ColliderShape ColliderShape::Box(Vec2 centre, Vec2 halfExtents, float angleDegrees) {
    ColliderShape s;
    s.kind_ = Kind::Box;
    s.centre_ = centre;
    const float hx = std::fabs(halfExtents.x), hy = std::fabs(halfExtents.y);
    if (!(hx > 0) || !(hy > 0)) return s;  // also refuses NaN
    const float a = angleDegrees * kDeg2Rad, c = std::cos(a), sn = std::sin(a);
    // Half-edge vectors of the turned box. Half extents (2, 1) at 90 degrees give ax (0, 2) and ay
    // (-1, 0), so the corners run (1, -2), (1, 2), (-1, 2), (-1, -2) about the centre,
    // counter-clockwise.
    const Vec2 ax{c * hx, sn * hx}, ay{-sn * hy, c * hy};
    ConvexPolygon box;
    box.Add(centre - ax - ay);
    box.Add(centre + ax - ay);
    box.Add(centre + ax + ay);
    box.Add(centre - ax + ay);
    box.UpdateBounds();
    s.pieces_.push_back(box);
    return s;
}

ColliderShape ColliderShape::Circle(Vec2 centre, float radius) {
    ColliderShape s;
    s.kind_ = Kind::Circle;
    s.centre_ = centre;
    s.radius_ = radius > 0 ? radius : 0;
    return s;
}

ColliderShape ColliderShape::Polygon(std::span<const Vec2> outline, Vec2 offset, std::string_view context) {
    std::vector<Vec2> shifted(outline.begin(), outline.end());
    for (Vec2& p : shifted) p += offset;
    PolygonDecomposer::Result r = PolygonDecomposer::Decompose(shifted);
    // An error is only logged; any pieces returned with it are still used below.
    if (!r.error.empty())
        Log::Error("PolygonCollider" + (context.empty() ? std::string() : " " + std::string(context)) + ": " +
                   r.error);
    ColliderShape s;
    s.kind_ = Kind::Polygon;
    s.centre_ = offset;
    s.pieces_ = std::move(r.pieces);
    return s;
}

}  // namespace sea
