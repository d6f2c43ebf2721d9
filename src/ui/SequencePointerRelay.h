#pragma once
// Relays a pointer press on its node to code listeners; sequences use it to hear taps on the
// object they act on without owning a button.
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class SequencePointerRelay : public sea::Component {
  public:
    /// Raised on every pointer press on the node while the relay is enabled.
    sea::SceneEvent onDown;

    void OnPointerDown(sea::PointerEventData&) override { onDown.Invoke(); }
    unsigned PointerHandlerMask() const override { return sea::PointerHandler::Down; }
};

}  // namespace seaside
