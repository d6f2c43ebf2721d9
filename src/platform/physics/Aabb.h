#pragma once
// Axis-aligned bounds in world space, for the broad phase and for quick rejection in queries.
#include <algorithm>

#include "platform/core/Math.h"

namespace sea {

struct Aabb {
    Vec2 min{0, 0}, max{0, 0};

    /// True when the boxes overlap or lie within `slack` of each other.
    constexpr bool Overlaps(const Aabb& o, float slack = 0) const {
        return min.x <= o.max.x + slack && o.min.x <= max.x + slack && min.y <= o.max.y + slack &&
               o.min.y <= max.y + slack;
    }
    /// True when the point lies inside or within `slack` of the box.
    constexpr bool Contains(Vec2 p, float slack = 0) const {
        return p.x >= min.x - slack && p.x <= max.x + slack && p.y >= min.y - slack && p.y <= max.y + slack;
    }
    /// Grows the box to hold the point.
    void Include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    /// A box holding only this point.
    static constexpr Aabb At(Vec2 p) { return {p, p}; }
};

}  // namespace sea
