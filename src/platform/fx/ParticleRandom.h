#pragma once
// A small seeded generator private to one effect, so that how many particles an effect emits
// never shifts the numbers the game logic draws from the engine's random source.
#include <cstdint>

namespace sea {

class ParticleRandom {
  public:
    explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }
    /// Restarts the sequence; equal seeds give equal sequences.
    void Seed(uint64_t seed);
    /// The next 32 random bits.
    uint32_t Next();
    /// Uniform in [0, 1).
    float Value() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [min, max); min when the bounds are equal.
    float Range(float min, float max) { return min + (max - min) * Value(); }

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace sea
