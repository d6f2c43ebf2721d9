/*
 * Finds candidate pairs by sorting the boxes by left edge and sweeping along x.
 */
#include "platform/physics/BroadPhase.h"

#include <algorithm>

#include "platform/physics/Narrowphase.h"

namespace sea {

void BroadPhase::FindPairs(std::vector<Entry>& entries,
                           std::vector<std::pair<uint32_t, uint32_t>>& pairs) const {
    pairs.clear();
    std::sort(entries.begin(), entries.end(),
              [](const Entry& l, const Entry& r) { return l.bounds.min.x < r.bounds.min.x; });
    constexpr float slack = Narrowphase::kTouchTolerance;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Aabb& a = entries[i].bounds;
        // Once one box starts beyond a's right edge plus slack, all later ones do too, so the scan
        // can stop. Starting at i + 1 yields each pair once.
        for (size_t j = i + 1; j < entries.size() && entries[j].bounds.min.x <= a.max.x + slack; ++j) {
            if (!a.Overlaps(entries[j].bounds, slack)) continue;
            const uint32_t p = entries[i].index, q = entries[j].index;
            pairs.emplace_back(std::min(p, q), std::max(p, q));
        }
    }
}

}  // namespace sea
