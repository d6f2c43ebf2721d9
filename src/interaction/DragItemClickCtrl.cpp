/*
 * Sums the pointer's path frame by frame between press and release, and counts a short path as a
 * click.
 */
#include "interaction/DragItemClickCtrl.h"

#include "platform/input/Input.h"

namespace seaside {

namespace {
sea::Vec3 MousePos() {
    const sea::Vec2 p = sea::Input::MousePosition();
    return {p.x, p.y, 0};
}
}  // namespace

void DragItemClickCtrl::OnPointerDown(sea::PointerEventData&) {
    clickStart = true;
    lastClickPos = MousePos();
    moveDistance = 0;
}

void DragItemClickCtrl::OnTick() {
    if (!clickStart) return;
    const sea::Vec3 p = MousePos();
    // Path length, not displacement: 6 pixels out and 6 back in separate frames make 12, so no
    // click.
    moveDistance += sea::Vec3::Distance(p, lastClickPos);
    lastClickPos = p;
}

void DragItemClickCtrl::OnPointerUp(sea::PointerEventData&) {
    if (!clickStart) return;
    clickStart = false;
    if (moveDistance < 10) clickEvent.Invoke();
}

}  // namespace seaside
