#pragma once
// Stretches a background for screens wider (or, optionally, taller) than the reference
// resolution, on its first frame: the scale axis grows by the difference of the aspect ratios.
#include "platform/core/Component.h"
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
};

}  // namespace seaside
