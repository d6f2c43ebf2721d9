/*
 * Builds a tween whose getter and setter hold a Ref, not a raw reference, so steps after the
 * slider is gone read 0 and write nothing.
 */
#include "platform/widgets/SliderTweens.h"

#include <cmath>

#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"

namespace sea {

TweenRef SliderTweens::DoValue(Slider& slider, float end, float duration, bool snapping) {
    Ref<Slider> ref(slider);
    return Tweens::To(
        slider.GetHandle(), [ref] { return ref ? ref->Value() : 0.0f; },
        [ref, snapping](float v) {
            if (Slider* s = ref.Get()) s->SetValue(snapping ? std::round(v) : v);
        },
        end, duration);
}

}  // namespace sea
