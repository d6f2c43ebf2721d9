/*
 * Places a collider's local shape in the world and answers whether a point lies in it or another
 * placed shape touches it. Place produces either one circle or a list of convex pieces, with
 * bounds around the whole; the queries test those bounds first and leave the exact tests to
 * Narrowphase. The empty_ flag guards the rest: while it is set, both queries return false before
 * reading the other fields.
 */
#include "platform/physics/WorldShape.h"

#include <cmath>

#include "platform/physics/Narrowphase.h"

namespace sea {

namespace {

// The xy part of a matrix, applied to a point in the z = 0 plane.
Vec2 Apply(const Mat4& m, Vec2 p) {
    // The matrix is stored by columns: m[0], m[1] is the x axis, m[4], m[5] the y axis and m[12],
    // m[13] the translation.
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[13]};
}

// A matrix whose axes span less than this fraction of the area they would span at right angles
// squeezes the plane to a line (a scale of 0, or axes made parallel). Tiny but proper scales stay.
constexpr float kFlatRatio = 1e-6f;

bool PieceOverlapsCircle(const ConvexPolygon& p, Vec2 c, float r) {
    const Aabb circleBounds{{c.x - r, c.y - r}, {c.x + r, c.y + r}};
    return p.bounds.Overlaps(circleBounds, Narrowphase::kTouchTolerance) &&
           Narrowphase::CirclePolygonOverlap(c, r, p);
}

}  // namespace

void WorldShape::Place(const ColliderShape& local, const Mat4& m) {
    pieces_.clear();
    circle_ = local.GetKind() == ColliderShape::Kind::Circle;
    // Stays set until a placement succeeds, so an early return leaves an empty shape even after a
    // good earlier one.
    empty_ = true;
    if (!local.HasArea()) return;
    const float det = m.m[0] * m.m[5] - m.m[4] * m.m[1];
    const float lengthX = std::hypot(m.m[0], m.m[1]), lengthY = std::hypot(m.m[4], m.m[5]);
    if (circle_) {
        // A circle stays a circle under uneven scale: axis lengths 2 and 3 turn a radius of 1.5
        // into 4.5.
        const float scale = std::max(lengthX, lengthY);
        centre_ = Apply(m, local.Centre());
        radius_ = local.Radius() * scale;
        if (!(radius_ > 0) || !std::isfinite(radius_) || !std::isfinite(centre_.x) ||
            !std::isfinite(centre_.y))
            return;
        bounds_ = {{centre_.x - radius_, centre_.y - radius_}, {centre_.x + radius_, centre_.y + radius_}};
        empty_ = false;
        return;
    }
    // With axis lengths of 0.001 at right angles, det is 1e-6, far above the limit of 1e-12. With
    // one length 0, both sides are 0 and the matrix is refused.
    if (!(std::fabs(det) > kFlatRatio * lengthX * lengthY)) return;  // also refuses NaN
    for (const ConvexPolygon& src : local.Pieces()) {
        ConvexPolygon p;
        for (int i = 0; i < src.count; ++i) p.Add(Apply(m, src.vertices[size_t(i)]));
        if (det < 0) p.Reverse();  // mirrored: keep counter-clockwise order
        p.UpdateBounds();
        // One infinite or NaN bound makes the sum non-finite, and then the whole shape is dropped
        // rather than kept in part.
        if (!std::isfinite(p.bounds.min.x + p.bounds.min.y + p.bounds.max.x + p.bounds.max.y)) {
            pieces_.clear();
            return;
        }
        // The first piece replaces the bounds left by an earlier placement, which would otherwise
        // stay included.
        if (pieces_.empty()) bounds_ = p.bounds;
        bounds_.Include(p.bounds.min);
        bounds_.Include(p.bounds.max);
        pieces_.push_back(p);
    }
    empty_ = pieces_.empty();
}

WorldShape WorldShape::WorldCircle(Vec2 centre, float radius) {
    WorldShape s;
    s.circle_ = true;
    s.centre_ = centre;
    s.radius_ = radius;
    s.bounds_ = {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    // NaN fails radius > 0 as well and so gives an empty circle.
    s.empty_ = !(radius > 0);
    return s;
}

bool WorldShape::Contains(Vec2 point) const {
    if (empty_ || !bounds_.Contains(point, Narrowphase::kTouchTolerance)) return false;
    if (circle_) return Narrowphase::CircleContains(centre_, radius_, point);
    for (const ConvexPolygon& p : pieces_)
        if (p.bounds.Contains(point, Narrowphase::kTouchTolerance) && Narrowphase::PolygonContains(p, point))
            return true;
    return false;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
    if (empty_ || o.empty_ || !bounds_.Overlaps(o.bounds_, Narrowphase::kTouchTolerance)) return false;
    if (circle_ && o.circle_) return Narrowphase::CirclesOverlap(centre_, radius_, o.centre_, o.radius_);
    if (circle_ || o.circle_) {
        // Either side may be the circle, so the two are sorted into roles before the pieces are
        // tried.
        const WorldShape& c = circle_ ? *this : o;
        const WorldShape& poly = circle_ ? o : *this;
        for (const ConvexPolygon& p : poly.pieces_)
            if (PieceOverlapsCircle(p, c.centre_, c.radius_)) return true;
        return false;
    }
    for (const ConvexPolygon& a : pieces_) {
        // A piece clear of the other shape's overall bounds cannot touch any of its pieces, so the
        // inner loop is skipped.
        if (!a.bounds.Overlaps(o.bounds_, Narrowphase::kTouchTolerance)) continue;
        for (const ConvexPolygon& b : o.pieces_)
            if (a.bounds.Overlaps(b.bounds, Narrowphase::kTouchTolerance) &&
                Narrowphase::PolygonsOverlap(a, b))
                return true;
    }
    return false;
}

}  // namespace sea
