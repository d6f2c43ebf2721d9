#pragma once
// The plate of raw skewers: each StartNext makes the next one draggable (plays its sequence).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class PanStartCtrl : public sea::Component {
  public:
    /// Calls of StartNext so far; only grows.
    int count = 0;
    /// The raw skewers, each with a UIInteractiveManager.
    std::vector<sea::Ref<sea::Node>> items;

    /// Plays item `count`'s sequence while there is one; counts every call.
    void StartNext();
};

}  // namespace seaside
