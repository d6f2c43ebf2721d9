#pragma once
// The tints of a selectable's target graphic per state, and how fast it changes between them.
#include "platform/core/Math.h"

namespace sea {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // real seconds

    template <class V>
    void Reflect(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

}  // namespace sea
