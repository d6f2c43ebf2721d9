/*
 * Computes offsets from progress for punches, jumps and shakes. A shake takes two steps:
 * ShakePoints draws its turning points from a seed, then ShakeAt interpolates between them, so
 * equal seeds and arguments give the same shake.
 */
#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace sea::tweenshape {

float Punch(float t, int halfSwings, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float s = std::sin(kPi * float(halfSwings) * t);
    // With 2 half swings and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -1 * 0.5 *
    // 0.25 = -0.125.
    if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
    return s * (1.0f - t);  // linear decay to rest
}

int PunchHalfSwings(int vibrato, float duration) {
    // Vibrato 10 over 0.5 s gives 5; over 0.1 s the minimum of 2 applies.
    return std::max(2, int(std::lround(float(std::max(vibrato, 0)) * std::max(duration, 0.0f))));
}

float JumpArc(float t, int jumps) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    return std::fabs(std::sin(kPi * float(std::max(jumps, 1)) * t));
}

namespace {
// xorshift32: small, fast and the same on every platform.
float NextUnit(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(state >> 8) / float(1u << 24);
}
}  // namespace

std::vector<Vec3> ShakePoints(Vec3 strength, int segments, float randomness, bool fadeOut, uint32_t seed) {
    segments = std::max(segments, 2);
    // A zero state must be replaced, because xorshift would stay at zero forever.
    uint32_t state = seed ? seed : 0x9e3779b9u;
    std::vector<Vec3> points(size_t(segments) + 1);
    float heading = NextUnit(state) * 360.0f;
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    for (int k = 1; k < segments; ++k) {
        const float amplitude = fadeOut ? 1.0f - float(k) / float(segments) : 1.0f;
        const float a = heading * kDeg2Rad;
        const float zSign = (k & 1) ? 1.0f : -1.0f;
        points[size_t(k)] = Vec3{std::cos(a) * strength.x, std::sin(a) * strength.y, zSign * strength.z} * amplitude;
        // With randomness 90 the heading turns by 90 to 270 degrees; with 0 it reverses exactly.
        heading += 180.0f + (NextUnit(state) * 2.0f - 1.0f) * spread;
    }
    return points;  // first and last stay zero
}

Vec3 ShakeAt(const std::vector<Vec3>& points, float t) {
    if (points.size() < 2 || t <= 0.0f || t >= 1.0f) return {};
    const float u = t * float(points.size() - 1);
    // Rounding can lift u to the last index when t is just below 1; the cap keeps k + 1 in range.
    const size_t k = std::min(size_t(u), points.size() - 2);
    const float s = u - float(k);
    return points[k] * (1.0f - s) + points[k + 1] * s;
}

uint32_t NextShakeSeed() {
    static uint32_t counter = 0;
    // The multiplier is odd, so no seed repeats until the counter wraps.
    return 0x2545f491u * ++counter;
}

}  // namespace sea::tweenshape
