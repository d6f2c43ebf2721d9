#pragma once
// Cover-fits a background image on its first frame: it fills the scaler's node along the axis
// the screen is relatively longer on, keeping the picture's aspect.
#include "platform/core/Component.h"

namespace seaside {

class UIScaleWithScreen2 : public sea::Component {
  public:
    /// Kept for scene data; they change nothing.
    bool scaleWidth = true;
    bool scaleHeight = true;
    /// The design size; taken from the node's size on the first frame when negative.
    float width = -1;
    float height = -1;

    /// Logs the sizes, then fits to the rounded width or height of the scaler's node.
    void OnFirstFrame() override;
};

}  // namespace seaside
