#pragma once
// The fade part of a view animation: the canvas-group alpha of the item.
#include "ui/ViewSubAnim.h"

namespace seaside {

struct ViewFadeAnim : ViewSubAnim {
    /// The State target alpha (In and Out fade between 0 and the captured alpha).
    float alpha = 1;

    template <class V>
    void Reflect(V& v) {
        ReflectCommon(v);
        v("alpha", alpha);
    }
};

}  // namespace seaside
