/*
 * Splits an outline into convex polygons of at most eight vertices by clipping ears and then
 * merging greedily. The points are cleaned and put in counter-clockwise order, triangles are cut
 * from a ring of indices, and pieces are joined along shared edges while they stay convex. Working
 * with indices lets a shared edge be matched exactly, without comparing coordinates. An error text
 * does not rule out pieces: a crossing outline still yields what can be built.
 */
#include "platform/physics/PolygonDecomposer.h"

#include <cmath>

namespace sea {

namespace {

using Ring = std::vector<int>;  // indices into the point list

// Positive for a left turn at `b`: (0,0), (1,0), (1,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, c - b);
}

// A turn this small (relative to the edge lengths) counts as straight.
bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product is both lengths times the sine of the turn, so the test does not depend on
    // scale. A full reversal also has sine 0, which is how spikes are caught.
    return std::fabs(Cross3(a, b, c)) <= 1e-6f * (b - a).Length() * (c - b).Length();
}

// Drops repeated points and points where the outline runs straight on or folds back on itself.
std::vector<Vec2> Clean(std::span<const Vec2> outline) {
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    // Removing a point gives its neighbours a new corner, so passes repeat until one removes
    // nothing. From (0,0), (4,0), (6,0), (4,0), (4,4) the first pass drops the first (4,0) and the
    // second drops (6,0).
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const size_t n = pts.size();
            if (IsStraight(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
                pts.erase(pts.begin() + long(i));
                changed = true;
            }
        }
    }
    return pts;
}

float Orient(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, c - a);
}

// Checks only the bounding box, so the answer holds only for a point already known to be on the
// line through `a` and `b`.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Segments ab and cd cross or touch.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
    // Opposite signs on both segments mean a proper crossing. A zero means an endpoint lies on the
    // other line, and the box check below tells whether it is within the segment.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
           (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

// True when two edges that do not share a corner meet.
bool CrossesItself(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    // The inner loop starts two edges on, because adjacent edges share a corner and would always
    // meet.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

bool IsEar(const std::vector<Vec2>& pts, const Ring& ring, size_t i) {
    const size_t n = ring.size();
    const Vec2 a = pts[size_t(ring[(i + n - 1) % n])], b = pts[size_t(ring[i])],
               c = pts[size_t(ring[(i + 1) % n])];
    if (Cross3(a, b, c) <= 0) return false;  // reflex
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vec2 p = pts[size_t(ring[k])];
        // The triangle test includes its border, so a vertex with the same coordinates as a corner
        // would otherwise block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Only right turns fail; a straight corner is accepted, so a merged piece may keep a vertex in the
// middle of a side.
bool IsConvex(const std::vector<Vec2>& pts, const Ring& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross3(pts[size_t(ring[(i + n - 1) % n])], pts[size_t(ring[i])], pts[size_t(ring[(i + 1) % n])]) <
            0)
            return false;
    return true;
}

// Joins a and b along their shared edge when the result is convex and small enough.
bool TryMerge(const std::vector<Vec2>& pts, const Ring& a, const Ring& b, Ring& merged) {
    for (size_t i = 0; i < a.size(); ++i) {
        const int from = a[i], to = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both rings run counter-clockwise, so the edge they share appears in opposite
            // directions.
            if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
            // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 vertices.
            if (a.size() + b.size() - 2 > size_t(ConvexPolygon::kMaxVertices)) return false;
            merged.clear();
            // With a = {0,1,2} and b = {0,2,3} the shared edge runs from 2 to 0; this loop copies
            // 0, 1, 2 and the next adds 3.
            for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);  // to .. from
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            return IsConvex(pts, merged);
        }
    }
    return false;
}

std::vector<Ring> MergeConvex(const std::vector<Vec2>& pts, std::vector<Ring> pieces) {
    Ring merged;
    bool changed = true;
    while (changed) {
        changed = false;
        // Both loops end at the first merge because the erase shifts the indices. Each merge
        // leaves one piece fewer, so the outer loop terminates.
        for (size_t i = 0; i < pieces.size() && !changed; ++i)
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                if (TryMerge(pts, pieces[i], pieces[j], merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + long(j));
                    changed = true;
                }
    }
    return pieces;
}

}  // namespace

PolygonDecomposer::Result PolygonDecomposer::Decompose(std::span<const Vec2> outline) {
    Result result;
    std::vector<Vec2> pts = Clean(outline);
    if (pts.size() < 3) {
        result.error = "needs at least 3 points that enclose an area, got " + std::to_string(outline.size());
        return result;
    }
    // Work goes on after this, and the message stays because later ones are set only while the
    // text is empty.
    if (CrossesItself(pts)) result.error = "outline crosses itself; using a rough cover";
    float twiceArea = 0;
    for (size_t i = 0; i < pts.size(); ++i) twiceArea += Vec2::Cross(pts[i], pts[(i + 1) % pts.size()]);
    // The ear and convexity tests take a left turn as convex, so a clockwise outline is reversed
    // first.
    if (twiceArea < 0) std::reverse(pts.begin(), pts.end());

    Ring ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = int(i);
    std::vector<Ring> triangles;
    while (ring.size() > 3) {
        // The ring's size stands for "no ear found", as it is never a valid index.
        size_t ear = ring.size();
        for (size_t i = 0; i < ring.size() && ear == ring.size(); ++i)
            if (IsEar(pts, ring, i)) ear = i;
        if (ear == ring.size()) {
            if (result.error.empty()) result.error = "no ear left to clip; using a rough cover";
            // Fans the remaining ring out from its first index, so 5 indices give 3 triangles.
            // Those that turn clockwise are flipped, since merging and the area check expect
            // counter-clockwise pieces.
            for (size_t i = 1; i + 1 < ring.size(); ++i) {
                Ring t{ring[0], ring[i], ring[i + 1]};
                if (Cross3(pts[size_t(t[0])], pts[size_t(t[1])], pts[size_t(t[2])]) < 0)
                    std::swap(t[1], t[2]);
                triangles.push_back(t);
            }
            ring.clear();
            break;
        }
        const size_t n = ring.size();
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + long(ear));
    }
    // Clipping stops at three indices, which form the last triangle; after the fan the ring is
    // empty and adds nothing.
    if (ring.size() == 3) triangles.push_back(ring);

    for (const Ring& piece : MergeConvex(pts, std::move(triangles))) {
        ConvexPolygon poly;
        for (int index : piece) poly.Add(pts[size_t(index)]);
        if (poly.TwiceSignedArea() <= 0) continue;  // a sliver left by a crossing outline
        poly.UpdateBounds();
        result.pieces.push_back(poly);
    }
    if (result.pieces.empty() && result.error.empty()) result.error = "outline encloses no area";
    return result;
}

}  // namespace sea
