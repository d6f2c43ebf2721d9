#pragma once
// Tween shortcut for a slider's value. The tween targets the slider component: it ends quietly
// with it, and KillByTarget(slider) finds it. Every step goes through SetValue, so the slider
// clamps it and raises onValueChanged.
#include "platform/tween/TweenRef.h"

namespace sea {

class Slider;

class SliderTweens {
public:
    /// Tweens the value to `end` over `duration` seconds (snapped to whole numbers when the
    /// slider uses them).
    static TweenRef DoValue(Slider& slider, float end, float duration, bool snapping = false);
};

}  // namespace sea
