/*
 * Turns a list of points into a strip with two vertices per point, pushed out to either side of
 * the line. Each Render first has WorldPoints rebuild the cleaned points and their distances from
 * the start, then uses distance over total length to blend width, colour and texture position. The
 * work vectors are members, so their storage is reused between draws. The distances, normals and
 * widths are all worked out in x and y; z is only carried along.
 */
#include "platform/fx/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace sea {

namespace {
constexpr float kSamePoint = 1e-6f;
constexpr float kMiterLimit = 2.0f;

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1), the left side of a line heading right.
Vec2 Perp(Vec2 d) {
    return {-d.y, d.x};
}

// The offset direction at a point between two segments, scaled so the strip keeps its width.
Vec2 MiterNormal(Vec2 in, Vec2 out) {
    Vec2 t = in + out;
    // The two directions cancel out, so there is no middle direction to normalise.
    if (t.SqrLength() < 1e-8f) return Perp(in);  // turns straight back
    t = t.Normalized();
    const Vec2 n = Perp(t);
    const float cosHalf = Vec2::Dot(n, Perp(in));
    // A right-angle corner has cosHalf of about 0.707 and is widened by about 1.41. The limit of 2
    // is reached at a 120 degree turn; sharper corners are held there so that the tip doesn't
    // shoot far out.
    return n * std::min(1.0f / std::max(cosHalf, 1e-3f), kMiterLimit);
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list.
    positions.resize(size_t(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on '" + GetNode().Path() + "': point " + std::to_string(index) +
                   " is outside its " + std::to_string(PositionCount()) + " points; ignored");
        return;
    }
    positions[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on '" + GetNode().Path() + "': point " + std::to_string(index) +
                   " is outside its " + std::to_string(PositionCount()) + " points");
        return {};
    }
    return positions[size_t(index)];
}

const std::vector<Vec3>& LineRenderer::WorldPoints() {
    world_.clear();
    along_.clear();
    const Mat4& m = GetNode().WorldMatrix();
    float length = 0;
    for (const Vec3& p : positions) {
        const Vec3 w = useWorldSpace ? p : m.MultiplyPoint(p);
        if (!world_.empty()) {
            const float d = (w.xy() - world_.back().xy()).Length();
            // A repeated point would give a segment without a direction. Only x and y are
            // compared, so a point that differs just in z is dropped as well.
            if (d <= kSamePoint) continue;
            length += d;
        }
        world_.push_back(w);
        along_.push_back(length);
    }
    // The closing segment is added by Render, so a last point equal to the first would make it
    // zero length. For A, B, A this leaves two points, which Render draws as an open line.
    if (loop && world_.size() > 2 && (world_.back().xy() - world_.front().xy()).Length() <= kSamePoint) {
        world_.pop_back();
        along_.pop_back();
    }
    return world_;
}

void LineRenderer::Render(RenderContext& ctx) {
    if (!ctx.renderer) return;
    WorldPoints();
    const size_t n = world_.size();
    if (n < 2) return;
    const bool closed = loop && n > 2;
    // A closed line repeats its first point at the end, so the texture and blends run all round.
    const size_t count = closed ? n + 1 : n;
    // along_ stops at the last point, so a closed line adds the way back. For (0,0), (3,0), (3,4)
    // the distances are 0, 3, 7 and the total is 7 + 5 = 12.
    const float total =
        closed ? along_.back() + (world_.front().xy() - world_.back().xy()).Length() : along_.back();
    auto point = [&](size_t i) { return world_[i % n].xy(); };
    Sprite* picture = sprite.Get();
    const Texture* texture = picture ? picture->TextureFor(*ctx.renderer) : nullptr;
    vertices_.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        Vec2 normal;
        const Vec2 p = point(i);
        const bool hasPrev = i > 0 || closed, hasNext = i + 1 < count || closed;
        // On a closed line the first point looks back to the last one, and the repeated first
        // point looks ahead to point 1. Both ends then get the same normal and meet without a gap.
        const Vec2 in = hasPrev ? (p - point(i == 0 ? n - 1 : i - 1)).Normalized() : Vec2{};
        const Vec2 out = hasNext ? (point(i + 1 == count ? 1 : i + 1) - p).Normalized() : Vec2{};
        if (hasPrev && hasNext)
            normal = MiterNormal(in, out);
        else
            normal = Perp(hasPrev ? in : out);
        // The repeated point takes the full length, giving f = 1, and not the 0 stored for the
        // first point.
        const float f = total > 0 ? (i < n ? along_[i] : total) / total : 0.0f;
        const float half = 0.5f * Lerp(startWidth, endWidth, f);
        Color c = Color::Lerp(startColor, endColor, f);
        c.a *= ctx.alpha;
        const float z = world_[i % n].z;
        const Vec2 top = picture ? picture->UvAt({f, 1}) : Vec2{f, 0};
        const Vec2 bottom = picture ? picture->UvAt({f, 0}) : Vec2{f, 1};
        // Even vertices lie on the left of the line and odd ones on the right; the indices below
        // count on this layout.
        vertices_[2 * i] = {ctx.ToScreen(Vec3(p + normal * half, z)), c, top};
        vertices_[2 * i + 1] = {ctx.ToScreen(Vec3(p - normal * half, z)), c, bottom};
    }
    // Two triangles per segment, so three points give 6 vertices and 12 indices. Both triangles
    // share the edge from a + 1 to a + 2 and wind the same way.
    indices_.resize((count - 1) * 6);
    for (size_t s = 0; s + 1 < count; ++s) {
        const int a = int(2 * s);
        int* q = &indices_[s * 6];
        q[0] = a;
        q[1] = a + 1;
        q[2] = a + 2;
        q[3] = a + 1;
        q[4] = a + 3;
        q[5] = a + 2;
    }
    ctx.renderer->DrawTriangles(texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                                int(indices_.size()));
}

void LineRenderer::Register(TypeRegistry& r) {
    using L = LineRenderer;
    r.Add<L, Renderable>("LineRenderer")
        .Field("positions", &L::positions)
        .Field("useWorldSpace", &L::useWorldSpace)
        .Field("startWidth", &L::startWidth)
        .Field("endWidth", &L::endWidth)
        .Field("startColor", &L::startColor)
        .Field("endColor", &L::endColor)
        .Field("loop", &L::loop)
        .Field("sprite", &L::sprite);
}

}  // namespace sea
