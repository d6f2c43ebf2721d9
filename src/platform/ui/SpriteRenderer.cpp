/*
 * Draws a sprite as a quad in the node's plane: LocalBounds sizes it in local units, then Render
 * flips it, carries its corners through the world matrix and passes them with texture coordinates
 * to RenderContext::DrawSprite.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace sea {

void SpriteRenderer::Register(TypeRegistry& registry) {
    registry.Add<SpriteRenderer, Renderable>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_);
}

Rect SpriteRenderer::LocalBounds() const {
    const Sprite* s = sprite_.Get();
    if (!s) return {};
    // A 200x100 region at 100 pixels per unit with pivot (0.5, 0) gives {-1, 0, 2, 1}.
    const Vec2 size = s->PixelSize() / s->PixelsPerUnit();
    const Vec2 pivot = s->Pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Render(RenderContext& ctx) {
    Sprite* s = sprite_.Get();
    if (!s || !ctx.renderer) return;
    Rect b = LocalBounds();
    // A flip mirrors the picture about the pivot, as a negative scale would.
    if (flipX_) b = {-(b.x + b.w), b.y, b.w, b.h};
    if (flipY_) b = {b.x, -(b.y + b.h), b.w, b.h};
    // Texture coordinates for the quad's top left corner; with flipX the x values swap, so br.x -
    // tl.x changes sign and the picture runs backwards.
    const Vec2 tl = s->UvAt({flipX_ ? 1.0f : 0.0f, flipY_ ? 0.0f : 1.0f});
    const Vec2 br = s->UvAt({flipX_ ? 0.0f : 1.0f, flipY_ ? 1.0f : 0.0f});
    const Mat4& m = GetNode().WorldMatrix();
    const Vec3 corners[4] = {m.MultiplyPoint({b.x, b.y, 0}), m.MultiplyPoint({b.x, b.y + b.h, 0}),
                             m.MultiplyPoint({b.x + b.w, b.y + b.h, 0}),
                             m.MultiplyPoint({b.x + b.w, b.y, 0})};
    ctx.DrawSprite(*s, corners, {tl.x, tl.y, br.x - tl.x, br.y - tl.y}, color_);
}

}  // namespace sea
