#pragma once
// Hides a slider's fill while its value is at or below a threshold, so a near-empty bar does
// not show a sliver.
#include "platform/core/Component.h"
#include "platform/widgets/Slider.h"

namespace seaside {

class SliderFiller : public sea::Component {
  public:
    float threshold = 0;
    /// The slider on the node (taken on the first frame when empty).
    sea::Ref<sea::Slider> slider;
    /// The slider's fill node (taken on the first frame when empty).
    sea::Ref<sea::Node> filler;
    /// The value the fill's state was last set for.
    float sliderValue = 0.012f;
    bool changed = false;

    /// Takes the slider and its fill, and sets the fill for sliderValue.
    void OnFirstFrame() override;
    /// Follows the slider's value.
    void OnTick() override;

  private:
    void Apply();
};

}  // namespace seaside
