#pragma once
// The scale part of a view animation: local scale from or to `scale`.
#include "platform/core/Math.h"
#include "ui/ViewSubAnim.h"

namespace seaside {

struct ViewScaleAnim : ViewSubAnim {
    sea::Vec3 scale;

    template <class V>
    void Reflect(V& v) {
        ReflectCommon(v);
        v("scale", scale);
    }
};

}  // namespace seaside
