#pragma once
// A tap detector for nodes that are not drag items: down and up with under 10 pixels of
// pointer travel in between raise `clickEvent`.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItemClickCtrl : public sea::Component {
  public:
    sea::SceneEvent clickEvent;
    bool clickStart = false;
    sea::Vec3 lastClickPos{};
    float moveDistance = 0;

    /// Starts measuring the pointer's travel.
    void OnPointerDown(sea::PointerEventData& data) override;
    /// Raises `clickEvent` when the travel stayed under 10 pixels.
    void OnPointerUp(sea::PointerEventData& data) override;
    /// Adds the pointer's movement since the last frame while a press lasts.
    void OnTick() override;
    unsigned PointerHandlerMask() const override {
        return sea::PointerHandler::Down | sea::PointerHandler::Up;
    }
};

}  // namespace seaside
