/*
 * Gives UI graphics their scene fields and shared drawing helpers. The helpers take geometry in
 * the node's local units, turn it into world points with the node's world matrix and hand it to
 * the RenderContext. They use the tint they are given and do not read color_ or tint_, so a caller
 * passes the full colour it wants, such as DrawColor().
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace sea {

void Graphic::Register(TypeRegistry& registry) {
    registry.Add<Graphic, Renderable>("Graphic")
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_);
}

Rect Graphic::LocalRect() const {
    return GetNode().LocalRect();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetNode());
}

void Graphic::OnCreated() {
    GetNode().EnsureRect();
}

namespace {
// Bottom left, top left, top right, bottom right of a local rectangle in the world.
void WorldCorners(const Node& node, Rect local, Vec3 corners[4]) {
    // Each corner is transformed separately, so a rotated node gives a turned quad, not an upright
    // rectangle around it.
    const Mat4& m = node.WorldMatrix();
    corners[0] = m.MultiplyPoint({local.x, local.y, 0});
    corners[1] = m.MultiplyPoint({local.x, local.y + local.h, 0});
    corners[2] = m.MultiplyPoint({local.x + local.w, local.y + local.h, 0});
    corners[3] = m.MultiplyPoint({local.x + local.w, local.y, 0});
}
}  // namespace

void Graphic::DrawLocalRect(RenderContext& ctx, const Texture* texture, Rect local, Rect uv,
                            Color tint) const {
    Vec3 corners[4];
    WorldCorners(GetNode(), local, corners);
    ctx.DrawQuad(texture, corners, uv, tint);
}

void Graphic::DrawLocalSprite(RenderContext& ctx, const Sprite& sprite, Rect local, Rect uv, Color tint) const {
    Vec3 corners[4];
    WorldCorners(GetNode(), local, corners);
    ctx.DrawSprite(sprite, corners, uv, tint);
}

void Graphic::DrawLocalMesh(RenderContext& ctx, const Texture* texture, const std::vector<Vec2>& local,
                            const std::vector<Vec2>& uv, Color tint, const std::vector<int>& indices) const {
    if (local.empty() || indices.empty()) return;
    const Mat4& m = GetNode().WorldMatrix();
    // Points keep their order, so the indices, passed on unchanged, still refer to the same ones.
    std::vector<Vec3> world(local.size());
    for (size_t i = 0; i < local.size(); ++i) world[i] = m.MultiplyPoint({local[i].x, local[i].y, 0});
    // DrawTriangles takes a list of colours, so the one tint is repeated for each point.
    const std::vector<Color> colors(local.size(), tint);
    ctx.DrawTriangles(texture, world, uv, colors, indices);
}

}  // namespace sea
