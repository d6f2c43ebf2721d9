#pragma once
// Turns a clip recipe into samples at kSampleRate, normalised to the clip's peak.
#include <cstdint>
#include <vector>

#include "Recipe.h"

namespace sea::synth {

/// Renders `clip`; the same clip and seed always give the same samples.
std::vector<float> RenderClip(const Clip& clip, uint32_t seed);

/// Seconds a clip renders to (its loop length for a looping clip).
double ClipSeconds(const Clip& clip);

}  // namespace sea::synth
