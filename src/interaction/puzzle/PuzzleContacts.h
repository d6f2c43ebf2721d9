#pragma once
// The nodes a piece, the start area or the bin currently touch, kept from their trigger enters
// and exits. Entries are weak: a node that is gone reads empty and is dropped on the next change.
#include <vector>

#include "platform/core/Node.h"

namespace seaside {

class PuzzleContacts {
  public:
    /// Adds `node` unless listed; true when it was added.
    static bool Add(std::vector<sea::Ref<sea::Node>>& list, sea::Node& node);
    /// Removes `node` when listed; true when it was removed.
    static bool Remove(std::vector<sea::Ref<sea::Node>>& list, const sea::Node& node);
    /// Drops entries whose node is gone or being destroyed.
    static void Prune(std::vector<sea::Ref<sea::Node>>& list);
};

}  // namespace seaside
