#pragma once
// Offsets of the special tweens as functions of progress; 0 at both ends, so punches end at
// their start value and jumps land on their end value exactly.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace sea::tweenshape {

/// The punch: a swing towards the punch vector that oscillates back and forth and dies out.
/// halfSwings is the number of half oscillations; swings away from the punch direction are
/// scaled by elasticity (0: only towards it, 1: equally far both ways).
float Punch(float t, int halfSwings, float elasticity);
/// Half oscillations of a punch: vibrato swings per second over the duration, at least 2.
int PunchHalfSwings(int vibrato, float duration);
/// The jump: `jumps` arcs of height 1, each |sin| shaped.
float JumpArc(float t, int jumps);

/// The turning points of a shake: zero at both ends, `segments` - 1 random offsets between,
/// each heading roughly opposite the last (within `randomness` degrees) in the xy plane, z
/// alternating in sign. With fadeOut the offsets shrink linearly to the end.
std::vector<Vec3> ShakePoints(Vec3 strength, int segments, float randomness, bool fadeOut, uint32_t seed);
/// The shake offset at t in [0, 1]: straight lines between the turning points.
Vec3 ShakeAt(const std::vector<Vec3>& points, float t);
/// A new seed for each shake; the sequence is fixed, so runs repeat exactly.
uint32_t NextShakeSeed();

}  // namespace sea::tweenshape
