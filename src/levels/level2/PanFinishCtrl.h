#pragma once
// The plate of grilled skewers: hidden at first, each Add reveals the next one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class PanFinishCtrl : public sea::Component {
  public:
    /// Calls of Add so far; only grows.
    int count = 0;
    /// The grilled skewers (canvas groups).
    std::vector<sea::Ref<sea::Node>> items;

    /// Every item transparent.
    void OnFirstFrame() override;
    /// Reveals item `count` at once (an error is logged past the last item); counts every call.
    void Add();
};

}  // namespace seaside
