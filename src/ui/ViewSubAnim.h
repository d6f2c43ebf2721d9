#pragma once
// What every sub-animation of a view animation has: on or off, when it starts, how long it
// runs and how it eases. The default is off, immediately, 0.5 s, linear.
#include "ui/ViewCurve.h"
#include "ui/ViewEase.h"

namespace seaside {

struct ViewSubAnim {
    bool enabled = false;
    float startDelay = 0;
    float duration = 0.5f;
    /// 0: ease with `ease`; 1: ease with `customCurve`.
    int easeType = 0;
    ViewEase ease;
    ViewCurve customCurve;

    /// The common fields for scene data; each sub-animation adds its own after them.
    template <class V>
    void ReflectCommon(V& v) {
        v("enabled", enabled);
        v("startDelay", startDelay);
        v("duration", duration);
        v("easeType", easeType);
        v("ease", ease);
        v("customCurve", customCurve);
    }
};

}  // namespace seaside
