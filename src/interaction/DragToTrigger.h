#pragma once
// Scene data for a drag that casts against trigger layers; nothing is computed from it.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class DragToTrigger : public sea::Component {
  public:
    sea::Ref<sea::Node> point;
    bool isDraging = false;
    /// Layer bits.
    int castLayerMask = 0;
};

}  // namespace seaside
