#pragma once
// Stretches a strip (waves, a horizon band: something that may widen without looking wrong) for
// screens wider (or, optionally, taller) than the reference resolution: the scale axis grows by the
// difference of the aspect ratios. Applied on the first frame and again whenever the screen
// changes size, from the scale the node had before.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Canvas.h"

namespace seaside {

class UIScaleWithScreen : public sea::Component {
  public:
    bool scaleWidth = true;
    bool scaleheight = false;
    /// Taken from the node's size on the first frame when negative (for reference only).
    float width = -1;
    float height = -1;
    /// Whose scaler gives the reference resolution; the nearest canvas above when empty.
    sea::Ref<sea::Canvas> canvas;

    /// With a = screen aspect and r = reference aspect: x scale a - r + 1 when a > r (scaleWidth),
    /// y scale r - a + 1 when a < r (scaleheight).
    void OnFirstFrame() override;
    /// Applies it again after the screen changed size.
    void OnTick() override;

  private:
    void Apply();

    bool started_ = false;
    sea::Vec2 baseScale_{1, 1};
    sea::Vec2 appliedFor_{};
};

}  // namespace seaside
