#pragma once
#include <cstdint>

namespace sea::synth {

/// xorshift32 noise: the same numbers on every machine for the same seed.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// The next raw 32-bit value.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [-1, 1).
    float Signed() { return float(Next() >> 8) / float(1 << 23) - 1.0f; }
    /// Uniform in [0, 1).
    float Unit() { return float(Next() >> 8) / float(1 << 24); }

  private:
    uint32_t state_;
};

}  // namespace sea::synth
