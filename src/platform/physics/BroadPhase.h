#pragma once
// Sort and sweep over bounding boxes: finds every pair of boxes that overlap (or lie within the
// touch tolerance), in O(n log n + pairs) for scenes whose boxes do not all share one x range.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Aabb.h"

namespace sea {

class BroadPhase {
  public:
    struct Entry {
        Aabb bounds;
        uint32_t index;  // caller's index; pairs are reported as (smaller, larger) index
    };

    /// Replaces `pairs` with every candidate pair among the entries, each once, in no particular order.
    /// The entry storage is reused between calls.
    void FindPairs(std::vector<Entry>& entries, std::vector<std::pair<uint32_t, uint32_t>>& pairs) const;
};

}  // namespace sea
