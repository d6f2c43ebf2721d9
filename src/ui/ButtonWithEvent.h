#pragma once
// Turns any node into a button that sends a message: on its first frame it gets or adds a
// button on the node, and every click sends clickMsg.
#include "core/MyMessage.h"
#include "platform/core/Component.h"

namespace seaside {

class ButtonWithEvent : public sea::Component {
  public:
    /// Sent on every click of the node's button.
    MyMessage clickMsg;

    /// Gets or adds the button and listens to its clicks.
    void OnFirstFrame() override;

  private:
    bool hooked_ = false;
};

}  // namespace seaside
