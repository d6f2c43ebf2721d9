#pragma once
// A graphic showing a whole picture, or a part of it given by uvRect (x, y, w, h in 0..1 from
// the picture's bottom left). The picture is a resource path in scene data ("texture":
// "art/x.png") or a texture set at run time (drawn only by the renderer that made it).
#include <memory>

#include "platform/reflect/FieldTraits.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

/// The uvRect of scene data: {"x": 0, "y": 0, "w": 1, "h": 1}.
struct UvArea {
    /// The part of the picture, 0..1 from its bottom left.
    float x = 0, y = 0, w = 1, h = 1;
    /// The scene-data fields.
    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
        v("w", w);
        v("h", h);
    }
};

class RawImage : public Graphic {
  public:
    /// Registers the type and its scene fields (texture, uvRect) and SetNativeSize.
    static void Register(TypeRegistry& registry);

    /// The picture drawn when no run-time texture is set.
    const SpriteRef& GetTexture() const { return texture_; }
    /// Takes effect on the next draw.
    void SetTexture(SpriteRef picture) { texture_ = std::move(picture); }
    /// A texture made at run time; it replaces the picture while set.
    void SetRuntimeTexture(std::shared_ptr<Texture> texture) { runtime_ = std::move(texture); }
    /// The run-time texture, or null.
    const std::shared_ptr<Texture>& RuntimeTexture() const { return runtime_; }
    /// The part of the picture shown, 0..1 from its bottom left.
    Rect UvRect() const { return {uvRect_.x, uvRect_.y, uvRect_.w, uvRect_.h}; }
    /// Takes effect on the next draw.
    void SetUvRect(Rect r) { uvRect_ = {r.x, r.y, r.w, r.h}; }
    /// Sizes the rectangle to the picture's pixels times the uvRect (a no-op without a picture).
    void SetNativeSize();

    /// Draws the picture over the rectangle, tinted.
    void Render(RenderContext& ctx) override;

  private:
    SpriteRef texture_;
    std::shared_ptr<Texture> runtime_;
    UvArea uvRect_;
};

}  // namespace sea
