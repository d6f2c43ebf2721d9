#pragma once
// Flattens a subtree onto its parent's plane: local z of 0 everywhere, x and y kept.
#include "platform/core/Node.h"

namespace seaside {

class PositionZ20 : public sea::Component {
  public:
    /// Change on its own node.
    void Run();
    /// Sets the local z of tran and of every node below it (depth first) to 0; null does nothing.
    void Change(sea::Node* tran);
};

}  // namespace seaside
