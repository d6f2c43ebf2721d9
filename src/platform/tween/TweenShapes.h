#pragma once
// Offsets of the special tweens as functions of progress; 0 at both ends, so punches end at
// their start value and jumps land on their end value exactly.
namespace sea::tweenshape {

/// The punch: a swing towards the punch vector that oscillates back and forth and dies out.
/// halfSwings is the number of half oscillations; swings away from the punch direction are
/// scaled by elasticity (0: only towards it, 1: equally far both ways).
float Punch(float t, int halfSwings, float elasticity);
/// Half oscillations of a punch: vibrato swings per second over the duration, at least 2.
int PunchHalfSwings(int vibrato, float duration);
/// The jump: `jumps` arcs of height 1, each |sin| shaped.
float JumpArc(float t, int jumps);

}  // namespace sea::tweenshape
