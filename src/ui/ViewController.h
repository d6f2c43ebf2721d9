#pragma once
// Step entry points for a panel: Play shows the ViewDisplay on the node, End hides it.
#include "platform/core/Component.h"

namespace seaside {

class ViewController : public sea::Component {
  public:
    /// Shows the node's ViewDisplay, when it has one.
    void Play();
    /// Hides the node's ViewDisplay, when it has one.
    void End();
};

}  // namespace seaside
