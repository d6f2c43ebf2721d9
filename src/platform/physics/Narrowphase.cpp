/*
 * Decides overlap with dot products and squared distances, without square roots except to scale a
 * tolerance. The polygon tests measure how far points lie beyond an edge along its outward normal,
 * so they depend on counter-clockwise vertices. The circle tests compare a squared distance with a
 * squared reach.
 */
#include "platform/physics/Narrowphase.h"

#include <limits>

namespace sea {

namespace {

// Outward normal (not normalised) of the edge from p to q of a counter-clockwise polygon.
Vec2 OutwardNormal(Vec2 p, Vec2 q) {
    // For the edge (0,0) to (1,0) this gives (0,-1), pointing away from the interior above it.
    return {q.y - p.y, p.x - q.x};
}

// True when some edge normal of `a` separates `b` from it by more than the tolerance.
bool HasSeparatingEdge(const ConvexPolygon& a, const ConvexPolygon& b) {
    for (int i = 0; i < a.count; ++i) {
        const Vec2 p = a.vertices[size_t(i)];
        const Vec2 n = OutwardNormal(p, a.vertices[size_t((i + 1) % a.count)]);
        float nearest = std::numeric_limits<float>::max();
        for (int j = 0; j < b.count; ++j)
            nearest = std::min(nearest, Vec2::Dot(n, b.vertices[size_t(j)] - p));
        // The normal is as long as its edge, so `nearest` is a distance times that length and the
        // tolerance is scaled to match. A gap of 1 beside an edge of length 2 gives 2 against
        // 2e-5.
        if (nearest > Narrowphase::kTouchTolerance * n.Length()) return true;
    }
    return false;
}

float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    // Clamping keeps the nearest point between the ends; a zero-length segment uses `a` and avoids
    // dividing by zero.
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).SqrLength();
}

}  // namespace

bool Narrowphase::PolygonsOverlap(const ConvexPolygon& a, const ConvexPolygon& b) {
    return !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a);
}

bool Narrowphase::PolygonContains(const ConvexPolygon& polygon, Vec2 point) {
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 p = polygon.vertices[size_t(i)];
        const Vec2 n = OutwardNormal(p, polygon.vertices[size_t((i + 1) % polygon.count)]);
        if (Vec2::Dot(n, point - p) > kTouchTolerance * n.Length()) return false;
    }
    // With no vertices the loop rejects nothing, so an empty polygon has to be excluded here.
    return polygon.count > 0;
}

bool Narrowphase::CirclePolygonOverlap(Vec2 centre, float radius, const ConvexPolygon& polygon) {
    // A small circle deep inside the polygon reaches no edge, so its centre is tested first.
    if (PolygonContains(polygon, centre)) return true;
    const float reach = radius + kTouchTolerance;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.vertices[size_t(i)], b = polygon.vertices[size_t((i + 1) % polygon.count)];
        if (SqrDistanceToSegment(centre, a, b) <= reach * reach) return true;
    }
    return false;
}

bool Narrowphase::CirclesOverlap(Vec2 centreA, float radiusA, Vec2 centreB, float radiusB) {
    const float reach = radiusA + radiusB + kTouchTolerance;
    return (centreA - centreB).SqrLength() <= reach * reach;
}

bool Narrowphase::CircleContains(Vec2 centre, float radius, Vec2 point) {
    const float reach = radius + kTouchTolerance;
    return (point - centre).SqrLength() <= reach * reach;
}

}  // namespace sea
