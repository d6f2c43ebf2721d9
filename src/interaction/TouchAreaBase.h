#pragma once
// A raw touch-movement source: between a press on the node and its release, OnTouch carries
// every change of the mouse position (pixels from the top left, y down) since the last one.
#include "core/SceneEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace seaside {

class TouchAreaBase : public sea::Component {
  public:
    /// A press on the node is held.
    bool isStartTouch = false;
    /// Mouse position at the last report, pixels.
    sea::Vec3 lastTouchPosition{};
    /// Not read.
    float value = 1;
    /// Raised with the movement since the last report.
    MyTouchEvent OnTouch;

    /// Starts reporting from the mouse position of the press.
    void OnPointerDown(sea::PointerEventData& data) override;
    /// Reaches the node that took the press, wherever the release happens.
    void OnPointerUp(sea::PointerEventData& data) override;
    /// Reports the movement while touched.
    void OnTick() override;
    /// Handles press and release only.
    unsigned PointerHandlerMask() const override {
        return sea::PointerHandler::Down | sea::PointerHandler::Up;
    }
};

}  // namespace seaside
