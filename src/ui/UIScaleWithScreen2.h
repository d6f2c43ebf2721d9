#pragma once
// Cover-fits a background image: it fills the scaler's node along the axis the screen is relatively
// longer on, keeping the picture's aspect (cropped, never stretched). On the first frame and again
// whenever the screen changes size.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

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
    /// Fits again after the screen changed size.
    void OnTick() override;

  private:
    void Fit();

    bool started_ = false;
    sea::Vec2 fittedFor_{};
};

}  // namespace seaside
