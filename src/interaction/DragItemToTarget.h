#pragma once
// Scene data that pairs a drag item with its target(s) and an effect template; no behaviour.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItemToTarget : public sea::Component {
  public:
    sea::Ref<sea::Node> DragItemGO;
    sea::Ref<sea::Node> TargetGO;
    std::vector<sea::Ref<sea::Node>> TargetGOs;
    /// Resource path of a particle effect template.
    std::string particle;
};

}  // namespace seaside
