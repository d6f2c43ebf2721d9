#pragma once
// Puts its node at its parent's origin as soon as it exists.
#include "platform/core/Node.h"

namespace seaside {

class AwakeStartPos : public sea::Component {
  public:
    /// Sets the local position to (0, 0, 0).
    void OnCreated() override;
};

}  // namespace seaside
