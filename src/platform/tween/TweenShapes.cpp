#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace sea::tweenshape {

float Punch(float t, int halfSwings, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float s = std::sin(kPi * float(halfSwings) * t);
    if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
    return s * (1.0f - t);  // linear decay to rest
}

int PunchHalfSwings(int vibrato, float duration) {
    return std::max(2, int(std::lround(float(std::max(vibrato, 0)) * std::max(duration, 0.0f))));
}

float JumpArc(float t, int jumps) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    return std::fabs(std::sin(kPi * float(std::max(jumps, 1)) * t));
}

}  // namespace sea::tweenshape
