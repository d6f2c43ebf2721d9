#pragma once
// A sprite: a region of a picture with a pivot, nine-slice borders (pixels from each edge) and a
// pixels-per-unit density. 100 pixels per unit makes one picture pixel one UI unit inside a
// canvas, and 1/100 of a world unit for a sprite renderer. Sprites are shared and immutable;
// their pixels live in a SpriteSource.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/PixelTypes.h"
#include "platform/ui/SpriteSource.h"

namespace sea {

class Renderer;
class Texture;

/// Nine-slice borders in picture pixels, measured inwards from each edge.
struct SpriteBorder {
    /// Pixels from each edge.
    float left = 0, bottom = 0, right = 0, top = 0;
    /// Same borders.
    constexpr bool operator==(const SpriteBorder&) const = default;
    /// True when there is nothing to slice.
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

/// How a sprite is cut from its picture.
struct SpriteSettings {
    /// Region of the picture in pixels from the top left; empty means the whole picture.
    IntRect region;
    /// 0..1 over the region from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice borders in pixels.
    SpriteBorder border;
    /// Picture pixels per world unit (100 per unit: one pixel per UI unit).
    float pixelsPerUnit = 100;
};

class Sprite {
  public:
    /// A sprite over a source (settings are checked: the region is clipped to the picture,
    /// borders to the region, a density <= 0 becomes 100).
    Sprite(std::shared_ptr<SpriteSource> source, SpriteSettings settings, bool placeholder = false);
    /// A sprite over the whole of a picture made at run time.
    static std::shared_ptr<Sprite> FromImage(Image image, SpriteSettings settings = {});

    /// The pixels, shared with other sprites of the same picture.
    const std::shared_ptr<SpriteSource>& Source() const { return source_; }
    /// The resource path it was loaded from (empty for run-time pictures).
    const std::string& Path() const { return source_->Path(); }
    /// Region in picture pixels.
    IntRect Region() const { return settings_.region; }
    /// Width and height of the region in pixels.
    Vec2 PixelSize() const { return {float(settings_.region.w), float(settings_.region.h)}; }
    /// 0..1 over the region from its bottom left.
    Vec2 Pivot() const { return settings_.pivot; }
    /// Nine-slice borders in picture pixels (checked to fit the region).
    const SpriteBorder& Border() const { return settings_.border; }
    /// Picture pixels per world unit (above 0).
    float PixelsPerUnit() const { return settings_.pixelsPerUnit; }
    /// Everything it was cut with, as checked.
    const SpriteSettings& Settings() const { return settings_; }
    /// True for the stand-in drawn when a picture is missing.
    bool IsPlaceholder() const { return placeholder_; }

    /// Texture coordinates of a point of the region given in 0..1 from its bottom left.
    Vec2 UvAt(Vec2 normalized) const;
    /// The texture on a renderer (see SpriteSource::TextureFor).
    Texture* TextureFor(Renderer& renderer) const { return source_->TextureFor(renderer); }

  private:
    std::shared_ptr<SpriteSource> source_;
    SpriteSettings settings_;
    bool placeholder_;
};

}  // namespace sea
