/*
 * Turns mouse movement during a press into a stream of deltas, polled once per tick.
 */
#include "interaction/TouchAreaBase.h"

#include "platform/input/Input.h"

namespace seaside {

namespace {
sea::Vec3 Mouse() {
    const sea::Vec2 m = sea::Input::MousePosition();
    return {m.x, m.y, 0};
}
}  // namespace

void TouchAreaBase::OnPointerDown(sea::PointerEventData&) {
    isStartTouch = true;
    lastTouchPosition = Mouse();
}

void TouchAreaBase::OnPointerUp(sea::PointerEventData&) {
    isStartTouch = false;
}

void TouchAreaBase::OnTick() {
    if (!isStartTouch) return;
    const sea::Vec3 m = Mouse();
    if (m.x == lastTouchPosition.x && m.y == lastTouchPosition.y) return;
    const sea::Vec3 delta{m.x - lastTouchPosition.x, m.y - lastTouchPosition.y, 0};
    // Stored before the event so that steps add up: from (100, 50) to (103, 48) reports (3, -2),
    // and the next delta starts at (103, 48).
    lastTouchPosition = m;
    OnTouch.Invoke(delta);
}

}  // namespace seaside
