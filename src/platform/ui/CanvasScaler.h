#pragma once
// Sets the scale factor of the root canvas on its node: with ScaleWithScreenSize the canvas is
// laid out at the reference resolution, matched to the screen's width (0), height (1) or a
// blend in between (logarithmic, so 0.5 splits a ratio evenly); with ConstantPixelSize the
// factor is given. The canvas rectangle is then screen / factor UI units.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

class TypeRegistry;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> entries[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
};

class CanvasScaler : public Component {
  public:
    /// Registers the type and its scene fields (uiScaleMode, referenceResolution, matchWidthOrHeight,
    /// scaleFactor).
    static void Register(TypeRegistry& registry);

    /// ScaleWithScreenSize by default.
    ScaleMode GetScaleMode() const { return scaleMode_; }
    /// Lays the canvas out again at once.
    void SetScaleMode(ScaleMode mode);
    /// The resolution the UI is authored at (1920 x 1080 by default).
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    /// Lays the canvas out again at once; a size not above 0 both ways is refused and logged.
    void SetReferenceResolution(Vec2 r);
    /// 0 matches the width, 1 the height (clamped to 0..1).
    float MatchWidthOrHeight() const { return match_; }
    /// Lays the canvas out again at once.
    void SetMatchWidthOrHeight(float m);
    /// The factor used in ConstantPixelSize mode.
    float ConstantScaleFactor() const { return constantScale_; }
    /// Lays the canvas out again at once; a factor not above 0 is refused and logged.
    void SetConstantScaleFactor(float f);

    /// Screen pixels per UI unit for a screen of that size.
    float ScaleFactorFor(Vec2 screen) const;

    /// Lays the canvas out again with the new factor.
    void OnEnabled() override;
    /// Lays the canvas out again without the factor.
    void OnDisabled() override;

  private:
    void Relayout();

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{1920, 1080};
    float match_ = 1;
    float constantScale_ = 1;
};

}  // namespace sea
