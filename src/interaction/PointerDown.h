#pragma once
// Relays the engine's pointer-down on its node (or a child without its own handler) as a
// scene event, so that code and scene data can react to presses.
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class PointerDown : public sea::Component {
  public:
    /// Raised on every pointer-down the node receives.
    sea::SceneEvent trigger;

    /// Logs "Pointer down" and raises `trigger`.
    void OnPointerDown(sea::PointerEventData& data) override;
    /// Handles pointer-down only.
    unsigned PointerHandlerMask() const override { return sea::PointerHandler::Down; }
};

}  // namespace seaside
