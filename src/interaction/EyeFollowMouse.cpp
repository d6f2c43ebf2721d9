/*
 * Puts finger and pupil into the same canvas space and turns the direction between them, not the
 * distance, into an anchored offset.
 */
#include "interaction/EyeFollowMouse.h"

#include <cmath>

#include "core/CoordinateConversion.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace seaside {

namespace {
constexpr float kDeadRadius = 30;  // canvas units around the pupil
}  // namespace

void EyeFollowMouse::OnFirstFrame() {
    canvas = sea::Ref<sea::Canvas>(GetNode().GetComponentInParent<sea::Canvas>());
    if (!canvas) sea::Log::Error("Missing Canvas");
}

void EyeFollowMouse::OnTick() {
    const sea::Canvas* c = canvas.Get();
    if (!c) return;  // reported once at the first frame
    sea::Node& node = GetNode();
    if (!sea::Input::Held()) {
        node.SetAnchoredPosition(defsultPos);
        return;
    }
    const sea::Vec2 finger = CoordinateConversion::Screen2UI(c, sea::Input::PointerPosition());
    const sea::Vec2 pupil = c->GetNode().InverseTransformPoint(node.Position()).xy();
    const sea::Vec2 d{finger.x - pupil.x, finger.y - pupil.y};
    const float length = std::hypot(d.x, d.y);
    // Close to the pupil the last position is kept, which also keeps the division below away from
    // zero.
    if (length < kDeadRadius) return;
    // With d at (60, 80) the length is 100, so xMax 10 and yMax 5 give (6, 4).
    node.SetAnchoredPosition({d.x / length * xMax, d.y / length * yMax});
}

}  // namespace seaside
