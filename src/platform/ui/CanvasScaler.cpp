/*
 * Works out how many screen pixels one UI unit takes and has the canvas on the same node follow
 * changes of the settings. The setters store a value and then call Relayout, as enabling and
 * disabling do; a refused value leaves both setting and layout untouched. ScaleFactorFor only
 * reads the settings.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace sea {

void CanvasScaler::Register(TypeRegistry& registry) {
    registry.Add<CanvasScaler, Component>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::scaleMode_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("screenMatchMode", &CanvasScaler::matchMode_)
        .Field("matchWidthOrHeight", &CanvasScaler::match_)
        .Field("scaleFactor", &CanvasScaler::constantScale_);
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Relayout();
}

void CanvasScaler::SetReferenceResolution(Vec2 r) {
    // Written as a negated test so that NaN, which fails the comparison, is refused along with
    // zero and negatives.
    if (!(r.x > 0 && r.y > 0)) {
        Log::Error("CanvasScaler on '" + GetNode().Path() +
                   "': a reference resolution must be above 0 both ways");
        return;
    }
    referenceResolution_ = r;
    Relayout();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Relayout();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Clamp01(m);
    Relayout();
}

void CanvasScaler::SetConstantScaleFactor(float f) {
    if (!(f > 0)) {
        Log::Error("CanvasScaler on '" + GetNode().Path() + "': a scale factor must be above 0");
        return;
    }
    constantScale_ = f;
    Relayout();
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Scene fields are bound straight to the members, past the setters' checks, so unusable values
    // fall back to 1 here and below, before any division or logarithm.
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
    if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0) || !(screen.x > 0 && screen.y > 0))
        return 1;
    const float byWidth = screen.x / referenceResolution_.x;
    const float byHeight = screen.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Ratios of 2 and 0.5 at match 0.5 have logarithms 1 and -1, blend to 0 and give a factor of
    // 1; a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), Clamp01(match_)));
}

void CanvasScaler::Relayout() {
    if (auto* canvas = GetNode().GetComponent<Canvas>()) canvas->UpdateLayout();
}

void CanvasScaler::OnEnabled() {
    Relayout();
}

void CanvasScaler::OnDisabled() {
    Relayout();
}

}  // namespace sea
