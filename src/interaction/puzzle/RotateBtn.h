#pragma once
// The rotation knob of the operating arm: while pressed it runs round `Center` on a circle (the
// radius it had on its first frame), following the finger's direction, and reports an angle in
// [-180, 180): 0 with the knob straight below the centre, 90 to its right, -90 to its left, -180
// above it.
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class RotateBtn : public sea::Component {
  public:
    sea::Ref<sea::Node> Center;
    /// Pressed.
    bool startMove = false;
    /// World distance from Center, measured on the first frame.
    float distance = 0;
    /// The last value.
    float angle = 0;
    /// Raised with the angle on every frame of a press.
    FloatEvent onValueChanged;

    void OnFirstFrame() override;
    /// Follows the finger while pressed.
    void OnTick() override;
    void OnPointerDown(sea::PointerEventData& data) override;
    void OnPointerUp(sea::PointerEventData& data) override;
    unsigned PointerHandlerMask() const override { return sea::PointerHandler::Down | sea::PointerHandler::Up; }

    /// Back straight below the centre, upright; no value is raised.
    void ResetPos();
};

}  // namespace seaside
