#pragma once
// The move part of a view animation: an anchored-position slide from or to a screen edge.
#include "platform/core/Math.h"
#include "ui/MoveDirection.h"
#include "ui/ViewSubAnim.h"

namespace seaside {

struct ViewMoveAnim : ViewSubAnim {
    MoveDirection moveDirection = MoveDirection::Left;
    /// Used by CustomPosition (all three coordinates) and as the State offset.
    sea::Vec3 customPosition;

    template <class V>
    void Reflect(V& v) {
        ReflectCommon(v);
        v("moveDirection", moveDirection);
        v("customPosition", customPosition);
    }
};

}  // namespace seaside
