#pragma once
#include <cstdint>

#include "Noise.h"
#include "Recipe.h"

namespace sea::synth {

/// One voice of a layer's wave; band-limited where edges would alias at the low output rate.
class Oscillator {
  public:
    /// `layer` must outlive the oscillator; `seed` drives the noise waves.
    Oscillator(const Layer& layer, uint32_t seed) : layer_(layer), noise_(seed) {}
    /// The next sample (-1..1) at `freq` Hz for this sample.
    float Next(float freq);

  private:
    const Layer& layer_;
    Noise noise_;
    double phase_ = 0.0;
    float brown_ = 0.0f, crackle_ = 0.0f;
};

}  // namespace sea::synth
