#pragma once
// The base of everything a canvas draws from a UI rectangle: a colour, a tint that widgets set
// on top of it (pressed, disabled), and whether it catches the pointer. A graphic draws only
// inside a canvas, at its place in the hierarchy; its alpha is multiplied by the canvas groups
// above it. A raycast target catches the pointer over its rectangle even when fully transparent.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Renderable.h"

namespace sea {

class TypeRegistry;
class Canvas;
class Sprite;

class Graphic : public Renderable {
  public:
    /// Registers the base and its scene fields (color, raycastTarget).
    static void Register(TypeRegistry& registry);

    /// The colour drawn (times the tint), straight alpha.
    Color GetColor() const { return color_; }
    /// Takes effect on the next draw.
    void SetColor(Color c) { color_ = c; }
    /// The colour's alpha.
    float Alpha() const { return color_.a; }
    /// Sets only the colour's alpha; 0 still catches the pointer.
    void SetAlpha(float a) { color_.a = a; }
    /// Whether the graphic catches the pointer (whatever its alpha).
    bool RaycastTarget() const { return raycastTarget_; }
    /// Takes effect on the next raycast.
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// A multiplier over the colour, set by widgets for their states (white by default).
    Color Tint() const { return tint_; }
    /// Takes effect on the next draw.
    void SetTint(Color t) { tint_ = t; }
    /// What is drawn: colour times tint.
    Color DrawColor() const { return color_ * tint_; }

    /// The node's rectangle in its local units.
    Rect LocalRect() const;
    /// The nearest enabled canvas at or above the node, or nullptr (then nothing is drawn).
    Canvas* GetCanvas() const;
    /// Whether a point in the node's local rectangle coordinates is on this graphic. Only asked
    /// for points inside the rectangle's bounds on screen: a graphic is never hit outside it.
    virtual bool HitTestLocal(Vec2 local) const { return LocalRect().Contains(local); }

    /// Gives the node a UI rectangle when it has none.
    void OnCreated() override;
    /// This graphic.
    Graphic* AsGraphic() override { return this; }

  protected:
    /// Draws a quad over a local rectangle, uv (x, y, w, h) over the texture with y down.
    void DrawLocalRect(RenderContext& ctx, const Texture* texture, Rect local, Rect uv, Color tint) const;
    /// The same from a sprite's picture (RenderContext::DrawSprite).
    void DrawLocalSprite(RenderContext& ctx, const Sprite& sprite, Rect local, Rect uv, Color tint) const;
    /// Draws local-space triangles (2D points in the rectangle's units).
    void DrawLocalMesh(RenderContext& ctx, const Texture* texture, const std::vector<Vec2>& local,
                       const std::vector<Vec2>& uv, Color tint, const std::vector<int>& indices) const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace sea
