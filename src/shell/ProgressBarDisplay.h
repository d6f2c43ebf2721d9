#pragma once
// The picture of a progress bar: an image filled by its fill amount.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class TypeRegistry;
class UiImage;
}  // namespace sea

namespace seaside {

class ProgressBarDisplay : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The filled image.
    sea::Ref<sea::UiImage> fill;
    /// Only for the preview DisplayUpdateTest.
    float value = 0;

    /// Tweens the fill to `value` over `time` (linear); with time 0 sets it at once.
    void UpdateValue(float value, float time);
    /// Kills the fill's tweens; the amount stays where it is.
    void Set0();
    /// Does nothing (an entry point for messages).
    void Play();
    /// Sets the fill amount to `value` at once.
    void DisplayUpdateTest();
};

}  // namespace seaside
