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
    static void Register(TypeRegistry& registry);

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    void SetSpritePath(const std::string& path) { sprite_ = SpriteRef(path); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

    /// The quad in the node's local units (pivot at the origin); empty without a sprite.
    Rect LocalBounds() const;

    void Render(RenderContext& ctx) override;

private:
    SpriteRef sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace sea
