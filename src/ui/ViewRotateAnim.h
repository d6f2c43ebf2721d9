#pragma once
// The rotate part of a view animation: local Euler angles from or to `rotation`.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "ui/ViewSubAnim.h"

namespace seaside {

struct ViewRotateAnim : ViewSubAnim {
    /// Euler angles in degrees.
    sea::Vec3 rotation;
    /// By default the angles are interpolated as given, so turns beyond 360 degrees play out.
    sea::RotateMode rotateMode = sea::RotateMode::FastBeyond360;

    template <class V>
    void Reflect(V& v) {
        ReflectCommon(v);
        v("rotation", rotation);
        v("rotateMode", rotateMode);
    }
};

}  // namespace seaside
