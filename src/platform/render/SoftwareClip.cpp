/*
 * Trims a draw call to a rectangle so that SDL's software renderer receives little geometry beyond
 * it. ClipToRect first compares the bounds of the whole call with the target, and only a call that
 * straddles an edge goes through a Clipper. That walks the indices, sends runs that form upright
 * quads to Quad and the rest to Triangle, and both append to the caller's output vectors. The two
 * other public functions tell which quads SDL would copy as rectangles and push quarter-turned
 * ones out of that form.
 */
#include "platform/render/SoftwareClip.h"

#include <algorithm>
#include <cmath>

namespace sea {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2. Clipper::Quad emits this order and
// IsUprightQuad requires it, so a cut quad still passes as upright.
constexpr int kQuadOrder[6] = {0, 1, 2, 0, 2, 3};

// Touching edges count for both tests: against a target spanning 0 to 10, a box from 0 to 10 is
// Inside and one from 10 to 20 Misses.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& t) const { return x0 >= t.x0 && y0 >= t.y0 && x1 <= t.x1 && y1 <= t.y1; }
    bool Misses(const Box& t) const { return x1 <= t.x0 || y1 <= t.y0 || x0 >= t.x1 || y0 >= t.y1; }
};

// Needs at least one vertex. It takes pointers because a triangle's corners need not be neighbours
// in memory.
Box BoundsOf(const Vertex* const* v, int n) {
    Box b{v[0]->pos.x, v[0]->pos.y, v[0]->pos.x, v[0]->pos.y};
    for (int i = 1; i < n; ++i) {
        b.x0 = std::min(b.x0, v[i]->pos.x), b.y0 = std::min(b.y0, v[i]->pos.y);
        b.x1 = std::max(b.x1, v[i]->pos.x), b.y1 = std::max(b.y1, v[i]->pos.y);
    }
    return b;
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {{mix(a.pos.x, b.pos.x), mix(a.pos.y, b.pos.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// One edge of the target: keeps points where (axis coordinate) * side >= limit * side.
void ClipPolygon(std::vector<Vertex>& poly, std::vector<Vertex>& scratch, bool yAxis, float limit, float side) {
    // One step of Sutherland-Hodgman clipping: walks the closed outline and writes what remains to
    // scratch, then swaps. A side of 1 keeps coordinates at or above limit, -1 those at or below
    // it.
    scratch.clear();
    auto coord = [yAxis](const Vertex& p) { return yAxis ? p.pos.y : p.pos.x; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        const float da = (coord(a) - limit) * side, db = (coord(b) - limit) * side;
        if (da >= 0) scratch.push_back(a);
        // The edge crosses the limit, so the crossing point is added. With limit 100 and side -1,
        // going from 80 to 120 gives da 20, db -20 and t 0.5, which is 100. One distance is
        // negative and the other is not, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) scratch.push_back(Lerp(a, b, da / (da - db)));
    }
    poly.swap(scratch);
}

// SDL's copy of an upright quad takes whole texels (truncated) from texture coordinates; this
// says whether it would copy pixel for pixel, which SDL clips at the edges without stretching.
bool CopiesOneToOne(const Vertex& topLeft, const Vertex& bottomRight, IntSize texture) {
    // With a texture 64 wide and u from 0.25 to 0.75, sx is 16 and sw is 32, so a quad 32 pixels
    // wide matches. A mirrored one yields -32 and does not.
    const int sx = int(topLeft.uv.x * float(texture.w)), sy = int(topLeft.uv.y * float(texture.h));
    const int sw = int(bottomRight.uv.x * float(texture.w) - float(sx));
    const int sh = int(bottomRight.uv.y * float(texture.h) - float(sy));
    const int dw = int(bottomRight.pos.x - topLeft.pos.x), dh = int(bottomRight.pos.y - topLeft.pos.y);
    return sw == dw && sh == dh;
}

// A piece of the visible part along one axis: screen [d0, d1], texture coordinates [t0, t1].
struct Span {
    // d0 is not above d1, but t0 exceeds t1 when the picture is mirrored along this axis.
    float d0, d1, t0, t1;
};

// Where the visible part [c0, c1] of a quad edge [q0, q1] (texture coordinates ta at q0, tb at q1)
// takes its texels from. SDL copies whole texels; when the visible part spans less than one (a
// picture magnified enormously), it is split where it crosses from one texel to the next and each
// piece copies its one texel.
int VisibleSpans(float q0, float q1, float c0, float c1, float ta, float tb, int texels, Span out[2]) {
    // Maps the visible ends linearly into the texture. The division needs q1 above q0, which Quad
    // ensures by emitting flat quads uncut.
    const float t0 = ta + (tb - ta) * (c0 - q0) / (q1 - q0), t1 = ta + (tb - ta) * (c1 - q0) / (q1 - q0);
    if (texels <= 0 || std::fabs(t1 - t0) * float(texels) >= 1.0f) {
        out[0] = {c0, c1, t0, t1};
        return 1;
    }
    const float n = float(texels);
    // The clamp matters at the far edge: t = 1 would otherwise name texel n, one past the last.
    auto texel = [n](float t) { return std::clamp(std::floor(t * n), 0.0f, n - 1); };
    // Chosen to survive truncation to whole texels: for k = 5 the ends are 5.001 and 6.001, giving
    // start 5 and length 1. The small offset keeps rounding from dropping the start to 4.
    auto whole = [n](float d0, float d1, float k) { return Span{d0, d1, (k + 0.001f) / n, (k + 1.001f) / n}; };
    const float k0 = texel(t0), k1 = texel(t1);
    if (k0 == k1) {
        out[0] = whole(c0, c1, k0);
        return 1;
    }
    // Less than one texel is visible, so at most one border is crossed. It belongs to the higher
    // texel in either direction: 5 to 6 and 6 to 5 both give 6 / n.
    const float border = std::max(k0, k1) / n;  // the one texel border inside
    // The linear map run backwards, from texture to screen. For an edge from 0 to 64000 showing 64
    // texels, the border 6 / 64 lies at 6000, so a visible part from 5800 to 6300 is split there.
    const float d = q0 + (q1 - q0) * (border - ta) / (tb - ta);
    out[0] = whole(c0, d, k0);
    out[1] = whole(d, c1, k1);
    return 2;
}

// Appends to vectors owned by the caller, so it must not outlive them. poly_ and scratch_ are
// members so that their storage is reused from triangle to triangle.
class Clipper {
  public:
    Clipper(const Box& target, IntSize texture, std::vector<Vertex>& v, std::vector<int>& i, ClipCounts& counts)
        : t_(target), texture_(texture), v_(v), i_(i), counts_(counts) {}

    // q must point at four corners that IsUprightQuad accepts. A quad outside counts as two
    // triangles left out, while a cut one counts once however many pieces it yields.
    void Quad(const Vertex* q) {
        const Vertex* corners[4] = {&q[0], &q[1], &q[2], &q[3]};
        const Box b = BoundsOf(corners, 4);
        if (b.Misses(t_)) {
            counts_.left += 2;
            return;
        }
        const bool textured = texture_.w > 0 && texture_.h > 0;
        int br = 0;
        for (int k = 1; k < 4; ++k)
            if (q[k].pos.x == b.x1 && q[k].pos.y == b.y1) br = k;
        // Quads that need no stretch across the edge go out whole, even when partly outside. Flat
        // ones must leave here too, since VisibleSpans divides by their width and height.
        if (b.Inside(t_) || !textured || b.x1 <= b.x0 || b.y1 <= b.y0 || CopiesOneToOne(q[0], q[br], texture_)) {
            Emit(q, 4, kQuadOrder, 6);
            return;
        }
        // SDL copies a rectangle from the texture coordinates of the top left and bottom right
        // corners (the order is the other way round for a mirrored one).
        const Vec2 ua = q[0].uv, ub = q[br].uv;
        Span xs[2], ys[2];
        // The quad overlaps the target and is not flat, so the visible range on each axis has a
        // positive length.
        const int nx = VisibleSpans(b.x0, b.x1, std::max(b.x0, t_.x0), std::min(b.x1, t_.x1), ua.x, ub.x, texture_.w, xs);
        const int ny = VisibleSpans(b.y0, b.y1, std::max(b.y0, t_.y0), std::min(b.y1, t_.y1), ua.y, ub.y, texture_.h, ys);
        const Color c = q[0].color;
        // Each axis gives one or two spans, so between one and four rectangles come out.
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const Span& x = xs[i];
                const Span& y = ys[j];
                const Vertex cut[4] = {{{x.d0, y.d0}, c, {x.t0, y.t0}},
                                       {{x.d1, y.d0}, c, {x.t1, y.t0}},
                                       {{x.d1, y.d1}, c, {x.t1, y.t1}},
                                       {{x.d0, y.d1}, c, {x.t0, y.t1}}};
                Emit(cut, 4, kQuadOrder, 6);
            }
        ++counts_.quadsCut;
    }

    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vertex* corners[3] = {&a, &b, &c};
        const Box box = BoundsOf(corners, 3);
        if (box.Misses(t_)) {
            ++counts_.left;
            return;
        }
        if (box.Inside(t_)) {
            const Vertex tri[3] = {a, b, c};
            static const int order[3] = {0, 1, 2};
            Emit(tri, 3, order, 3);
            return;
        }
        // Each of the four edge passes can add one corner to the convex outline, so a triangle
        // ends with seven at most.
        poly_.assign({a, b, c});
        ClipPolygon(poly_, scratch_, false, t_.x0, 1);
        ClipPolygon(poly_, scratch_, false, t_.x1, -1);
        ClipPolygon(poly_, scratch_, true, t_.y0, 1);
        ClipPolygon(poly_, scratch_, true, t_.y1, -1);
        // The bounds can overlap the target while the triangle itself misses its corner: (-10,5),
        // (5,-10), (-10,-10) against a target from (0,0) to (10,10) leaves nothing.
        if (poly_.size() < 3) {
            ++counts_.left;
            return;
        }
        const int base = int(v_.size());
        v_.insert(v_.end(), poly_.begin(), poly_.end());
        // A fan from the first corner covers the outline because it is convex: five corners give 0
        // 1 2, 0 2 3 and 0 3 4.
        for (int k = 1; k + 1 < int(poly_.size()); ++k) i_.insert(i_.end(), {base, base + k, base + k + 1});
        ++counts_.trianglesCut;
    }

  private:
    void Emit(const Vertex* v, int n, const int* order, int ni) {
        // Taken before the append, so that the local order 0 to n - 1 points at the vertices just
        // added.
        const int base = int(v_.size());
        v_.insert(v_.end(), v, v + n);
        for (int k = 0; k < ni; ++k) i_.push_back(base + order[k]);
    }

    Box t_;
    IntSize texture_;
    std::vector<Vertex>& v_;
    std::vector<int>& i_;
    ClipCounts& counts_;
    std::vector<Vertex> poly_, scratch_;
};

}  // namespace

// Positions are compared exactly, so the slightest turn or skew makes this false. A call without
// indices is false as well.
bool IsUprightQuad(const Vertex* v, int n, const int* indices, int ni) {
    if (n != 4 || ni != 6 || !indices) return false;
    for (int i = 0; i < 6; ++i)
        if (indices[i] != kQuadOrder[i]) return false;
    for (int i = 1; i < 4; ++i) {
        const Color& a = v[0].color;
        const Color& b = v[i].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    // The corners may run down the left side first or along the top first; both orders go round
    // the rectangle.
    const bool columnFirst = v[0].pos.x == v[1].pos.x && v[1].pos.y == v[2].pos.y && v[2].pos.x == v[3].pos.x &&
                             v[3].pos.y == v[0].pos.y;
    const bool rowFirst = v[0].pos.y == v[1].pos.y && v[1].pos.x == v[2].pos.x && v[2].pos.y == v[3].pos.y &&
                          v[3].pos.x == v[0].pos.x;
    if (!columnFirst && !rowFirst) return false;
    // Corner 0 must have the smallest x and, among equals, the smallest y. This turns away
    // rectangles whose cycle starts at another corner, as after a flip on screen.
    for (int i = 1; i < 4; ++i)
        if (v[i].pos.x < v[0].pos.x || (v[i].pos.x == v[0].pos.x && v[i].pos.y < v[0].pos.y)) return false;
    return true;
}

// Reads the indices in groups of six from the start and skips groups that are not an upright quad
// over four consecutive vertices. out is written only when the result is true.
bool UnturnQuarterTurnedQuads(const Vertex* v, int n, const int* indices, int ni, std::vector<Vertex>& out) {
    if (!indices) return false;
    bool any = false;
    for (int k = 0; k + 6 <= ni; k += 6) {
        const int b = indices[k];
        if (b < 0 || b + 3 >= n || indices[k + 1] != b + 1 || indices[k + 2] != b + 2 || indices[k + 3] != b ||
            indices[k + 4] != b + 2 || indices[k + 5] != b + 3 || !IsUprightQuad(v + b, 4, kQuadOrder, 6))
            continue;
        const Vertex* q = v + b;
        const Vertex& across = q[1].pos.y == q[0].pos.y ? q[1] : q[3];  // along the top edge
        // In an unturned quad u changes along the top edge. If v changes more, as from (0,0) to
        // (0,1), the picture is turned by a quarter; a tie is left alone.
        if (std::fabs(across.uv.y - q[0].uv.y) <= std::fabs(across.uv.x - q[0].uv.x)) continue;
        if (!any) out.assign(v, v + n);
        any = true;
        // Corner 2 shares its x with one neighbour in either corner order, so moving it alone
        // breaks both forms that IsUprightQuad accepts.
        out[size_t(b) + 2].pos.x += 0.001f;
    }
    return any;
}

// Needs n of at least 1, a whole number of triangles and indices in range, which DrawTriangles has
// checked. The output vectors are meaningful only when the result is Cut.
ClipOutcome ClipToRect(const Rect& target, const Vertex* v, int n, const int* indices, int ni, IntSize texture,
                       std::vector<Vertex>& outVertices, std::vector<int>& outIndices, ClipCounts& counts) {
    const Box t{target.x, target.y, target.x + target.w, target.y + target.h};
    // The bounds cover vertices that no index uses too. A stray one can only widen them and cause
    // the slower walk below, not a wrong result.
    Box all{v[0].pos.x, v[0].pos.y, v[0].pos.x, v[0].pos.y};
    for (int i = 1; i < n; ++i) {
        all.x0 = std::min(all.x0, v[i].pos.x), all.y0 = std::min(all.y0, v[i].pos.y);
        all.x1 = std::max(all.x1, v[i].pos.x), all.y1 = std::max(all.y1, v[i].pos.y);
    }
    const int count = indices ? ni : n;
    if (all.Inside(t)) return ClipOutcome::Inside;
    if (all.Misses(t) || t.x1 <= t.x0 || t.y1 <= t.y0) {
        counts.left += count / 3;
        return ClipOutcome::Outside;
    }
    outVertices.clear();
    outIndices.clear();
    Clipper clip(t, texture, outVertices, outIndices, counts);
    auto at = [indices](int k) { return indices ? indices[k] : k; };
    for (int k = 0; k < count;) {
        // Quads as the engine sends them: indices b, b+1, b+2, b, b+2, b+3 over an upright quad.
        if (indices && k + 6 <= count) {
            const int b = indices[k];
            if (b >= 0 && b + 3 < n && indices[k + 1] == b + 1 && indices[k + 2] == b + 2 && indices[k + 3] == b &&
                indices[k + 4] == b + 2 && indices[k + 5] == b + 3 && IsUprightQuad(v + b, 4, kQuadOrder, 6)) {
                clip.Quad(v + b);
                k += 6;
                continue;
            }
        }
        // Advancing by three here lets a quad be found after any number of loose triangles.
        clip.Triangle(v[at(k)], v[at(k + 1)], v[at(k + 2)]);
        k += 3;
    }
    // Parts that lie inside are copied to the output as well, so it is empty only when every part
    // was left out.
    return outIndices.empty() ? ClipOutcome::Outside : ClipOutcome::Cut;
}

}  // namespace sea
