#pragma once
// The progress bar of one shaping picture of Level 1: it appears at 10 % on the first report,
// never moves backwards, and on completion runs to the end and hides.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class Slider;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ViewItemDisplay;

class ShaChangeCtrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    sea::Ref<sea::Slider> slider;
    sea::Ref<ViewItemDisplay> sliderView;
    /// The highest completion shown so far.
    float value = 0;

    /// Listens to the completion reports of the ImageChange on this node.
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// One completion report (0..0.9, or 1 when done).
    void OnValueChange(float completion);

  private:
    int listener_ = 0;
};

}  // namespace seaside
