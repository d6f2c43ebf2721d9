#pragma once
#include "Recipe.h"

namespace sea::synth {

/// Topology-preserving state-variable filter: stays stable while its cutoff moves every sample.
class StateVariableFilter {
  public:
    StateVariableFilter(FilterType type, float q) : type_(type), k_(1.0f / q) {}
    /// Filters one sample with the cutoff (Hz) in force for it.
    float Process(float in, float cutoff);

  private:
    FilterType type_;
    float k_;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace sea::synth
