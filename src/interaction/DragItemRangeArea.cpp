/*
 * Pulls the node back to the nearest edge when it has left the rectangle.
 */
#include "interaction/DragItemRangeArea.h"

namespace seaside {

float DragItemRangeArea::ClampLoose(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

void DragItemRangeArea::OnLateTick() {
    if (!leftTop || !rightBottom) return;
    const sea::Vec3 lt = leftTop->Position();
    const sea::Vec3 rb = rightBottom->Position();
    sea::Vec3 p = GetNode().Position();
    p.x = ClampLoose(p.x, lt.x, rb.x);
    // The bounds swap corners because y grows upwards: rightBottom gives the minimum, leftTop the
    // maximum.
    p.y = ClampLoose(p.y, rb.y, lt.y);
    GetNode().SetPosition(p);
}

}  // namespace seaside
