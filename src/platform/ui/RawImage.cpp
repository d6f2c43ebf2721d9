/*
 * Draws a picture, or the part uvRect selects, over the node's rectangle, and can size that
 * rectangle to the picture. While a run-time texture is set, neither path looks at the sprite,
 * even if that texture cannot be drawn.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace sea {

void RawImage::Register(TypeRegistry& registry) {
    registry.Add<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture_)
        .Field("uvRect", &RawImage::uvRect_)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    // The placeholder's size says nothing about the missing picture, so in that case the rectangle
    // is left as it is.
    Vec2 size;
    if (runtime_)
        size = {float(runtime_->Width()), float(runtime_->Height())};
    else if (Sprite* s = texture_.Get(); s && !s->IsPlaceholder())
        size = s->PixelSize();
    else
        return;
    Node& node = GetNode();
    RectData r = node.GetRect();
    r.anchorMax = r.anchorMin;
    // A 200x100 picture with a uvRect w of 0.5 and h of 1 gives 100x100.
    r.sizeDelta = {size.x * uvRect_.w, size.y * uvRect_.h};
    node.SetRect(r);
}

void RawImage::Render(RenderContext& ctx) {
    const Texture* tex = nullptr;
    Sprite* sprite = nullptr;
    if (runtime_ && ctx.renderer && ctx.renderer->Owns(*runtime_)) {
        tex = runtime_.get();
    } else if (!runtime_) {
        sprite = texture_.Get();
        if (sprite && ctx.renderer) tex = sprite->TextureFor(*ctx.renderer);
    } else {
        return;  // a texture of another renderer cannot be drawn here
    }
    // uvRect runs from the picture's bottom left; the renderer's texture coordinates from its top.
    const Rect u = UvRect();
    // The bottom quarter (y 0, h 0.25) becomes y 0.75, h 0.25 from the top.
    Rect uv{u.x, 1 - (u.y + u.h), u.w, u.h};
    // A sprite may be a region of a larger picture, so its corners go through UvAt, which also
    // flips y.
    if (sprite) {
        const Vec2 tl = sprite->UvAt({u.x, u.y + u.h});
        const Vec2 br = sprite->UvAt({u.x + u.w, u.y});
        uv = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    }
    DrawLocalRect(ctx, tex, LocalRect(), uv, DrawColor());
}

}  // namespace sea
