#pragma once
// What draws in the scene: UI graphics inside canvases and scene renderers (sprites, lines,
// particles). The scene renderer walks canvases by sorting order, then hierarchy order, and
// calls Render; hit testing uses the same order.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sea {

class Renderer;
class Texture;
class Graphic;
class Sprite;

/// Handed to Render: the target, the camera's mapping of world points to screen pixels, the
/// alpha inherited from canvas groups, and the clip.
struct RenderContext {
    /// The target; null draws nothing.
    Renderer* renderer = nullptr;
    /// World point to output pixel (x right, y down); z ignored.
    Mat4 worldToScreen;
    /// The canvas groups' alpha, multiplied into every colour drawn.
    float alpha = 1;
    /// The clip in force, in output pixels.
    std::optional<Rect> clip;

    /// The output pixel of a world point.
    Vec2 ToScreen(Vec3 world) const { return worldToScreen.MultiplyPoint(world).xy(); }
    /// Draws a textured quad given by its world corners (bottom left, top left, top right,
    /// bottom right), uv over the texture (x, y, w, h; y down), tinted; alpha is applied.
    void DrawQuad(const Texture* tex, const Vec3 corners[4], Rect uv, Color tint) const;
    /// Draws world-space triangles (positions, uvs, colours; indices into them).
    void DrawTriangles(const Texture* tex, const std::vector<Vec3>& pos, const std::vector<Vec2>& uv,
                       const std::vector<Color>& colors, const std::vector<int>& indices) const;
    /// Draws a part of a sprite's picture as DrawQuad does (uv over its texture). On a software
    /// renderer, a picture drawn clearly smaller than it is, or turned (not by a half turn), is
    /// copied pixel for pixel from a copy made at its size and angle on screen
    /// (SpriteSource::ScreenCopy), instead of being stretched or rasterised every frame.
    void DrawSprite(const Sprite& sprite, const Vec3 corners[4], Rect uv, Color tint) const;

  private:
    bool DrawScreenCopy(const Sprite& sprite, const Vec3 corners[4], Rect uv, Color tint) const;
};

/// A component that draws. Scene renderers outside canvases are sorted by sortingOrder, then
/// by hierarchy; inside a canvas they draw at their place in the hierarchy.
class Renderable : public Component {
  public:
    Renderable() { SetRole(ComponentRole::Renderable); }
    /// Order among the world's renderables (higher draws later); unused inside canvases.
    int sortingOrder = 0;
    /// Draws this component (only called while it is active and enabled).
    virtual void Render(RenderContext& ctx) = 0;
    /// This renderable as a UI graphic, or nullptr (cheaper than a cast in the draw walk).
    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace sea
