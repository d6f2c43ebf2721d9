/*
 * Turns raw generator draws into ranges and disc points.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace sea {

// The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2. An empty range
// returns without using up a draw.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    if (max == min) return min;
    float u = float(engine_() - engine_.min()) / float(engine_.max() - engine_.min());
    return min + (max - min) * u;
}

Random::Point Random::InsideUnitCircle() {
    // Area grows with the radius squared, so the square root keeps points from crowding at the
    // centre.
    float a = Range(0.0f, 6.2831853f), r = std::sqrt(Value());
    return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace sea
