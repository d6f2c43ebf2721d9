#pragma once
// The "Image" of scene data (UiImage in C++, apart from the picture class sea::Image): a
// graphic showing a sprite (or its colour alone when it has none):
//  - Simple: the sprite stretched over the rectangle (or fitted, with preserveAspect);
//  - Sliced: nine-slice, the borders kept at their size (shrunk evenly when the rectangle is
//    smaller than both borders) and the centre stretched (or left out without fillCenter);
//  - Filled: a part of the sprite by fillAmount (0..1): Horizontal (origin 0 left, 1 right),
//    Vertical (0 bottom, 1 top), Radial90 around a corner (0 bottom left, 1 top left, 2 top
//    right, 3 bottom right), Radial180 around an edge's middle (0 bottom, 1 left, 2 top,
//    3 right), Radial360 around the centre (0 bottom, 1 right, 2 top, 3 left), turning
//    clockwise or not.
// In scene data the kind is "imageType" ("type" names the component). Picture borders are in
// picture pixels; one picture pixel is 100 / pixelsPerUnit UI units.
#include "platform/reflect/FieldTraits.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> entries[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> entries[] = {{"Horizontal", FillMethod::Horizontal},
                                                                     {"Vertical", FillMethod::Vertical},
                                                                     {"Radial90", FillMethod::Radial90},
                                                                     {"Radial180", FillMethod::Radial180},
                                                                     {"Radial360", FillMethod::Radial360}};
};

class UiImage : public Graphic {
  public:
    /// Registers the type ("Image") and its scene fields (sprite, imageType, preserveAspect, fillCenter,
    /// fillMethod, fillAmount, fillOrigin, fillClockwise) and SetNativeSize.
    static void Register(TypeRegistry& registry);

    /// The picture; none draws the colour alone.
    const SpriteRef& GetSprite() const { return sprite_; }
    /// Takes effect on the next draw.
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    /// Loads the sprite at a resource path (see SpriteCache).
    void SetSpritePath(const std::string& path) { sprite_ = SpriteRef(path); }
    /// Simple, sliced or filled.
    ImageType Type() const { return type_; }
    /// Takes effect on the next draw.
    void SetType(ImageType t) { type_ = t; }
    /// Simple and filled images keep the picture's proportions inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    /// Takes effect on the next draw.
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    /// Sliced images draw their centre (on by default).
    bool FillCenter() const { return fillCenter_; }
    /// Takes effect on the next draw.
    void SetFillCenter(bool on) { fillCenter_ = on; }
    /// How a filled image fills.
    FillMethod GetFillMethod() const { return fillMethod_; }
    /// Takes effect on the next draw.
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// 0..1 (clamped).
    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1 (not a number reads as 0).
    void SetFillAmount(float amount);
    /// Where the fill starts; see the methods above.
    int FillOrigin() const { return fillOrigin_; }
    /// Taken modulo 4 for the radial methods.
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Radial fills turn clockwise (on by default).
    bool FillClockwise() const { return fillClockwise_; }
    /// Takes effect on the next draw.
    void SetFillClockwise(bool on) { fillClockwise_ = on; }

    /// Sizes the rectangle to the sprite's picture size in UI units (a no-op without a sprite).
    void SetNativeSize();
    /// The part of the rectangle the sprite covers (smaller than the rectangle with preserveAspect).
    Rect DrawnRect() const;

    /// Draws by type through the node's world matrix.
    void Render(RenderContext& ctx) override;

  private:
    void RenderRect(RenderContext& ctx, Sprite* sprite, Rect local, Rect uv, Color c);
    void RenderSimple(RenderContext& ctx, Sprite* sprite, Color c);
    void RenderSliced(RenderContext& ctx, Sprite* sprite, Color c);
    void RenderFilled(RenderContext& ctx, Sprite* sprite, Color c);

    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace sea
