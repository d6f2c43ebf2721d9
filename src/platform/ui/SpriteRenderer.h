#pragma once
// A sprite drawn in the world (or at its place inside a canvas): sized by the picture and its
// pixels per unit, placed by its pivot, tinted, optionally flipped, ordered by sortingOrder
// among the world's renderables.
#include "platform/ui/Renderable.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

class TypeRegistry;

class SpriteRenderer : public Renderable {
  public:
    /// Registers the type and its scene fields (sprite, color, flipX, flipY; sortingOrder from Renderable).
    static void Register(TypeRegistry& registry);

    /// The picture drawn; none draws nothing.
    const SpriteRef& GetSprite() const { return sprite_; }
    /// Takes effect on the next draw.
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    /// Takes effect on the next draw.
    void SetSpritePath(const std::string& path) { sprite_ = SpriteRef(path); }
    /// The tint, straight alpha.
    Color GetColor() const { return color_; }
    /// Takes effect on the next draw.
    void SetColor(Color c) { color_ = c; }
    /// Mirrored about the pivot, left to right.
    bool FlipX() const { return flipX_; }
    /// Takes effect on the next draw.
    void SetFlipX(bool on) { flipX_ = on; }
    /// Mirrored about the pivot, top to bottom.
    bool FlipY() const { return flipY_; }
    /// Takes effect on the next draw.
    void SetFlipY(bool on) { flipY_ = on; }

    /// The quad in the node's local units (pivot at the origin); empty without a sprite.
    Rect LocalBounds() const;

    /// Draws the sprite at the node, through its world matrix.
    void Render(RenderContext& ctx) override;

  private:
    SpriteRef sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace sea
