#pragma once
// Small signal-processing parts: a seeded noise source, band-limited oscillators and a
// resonant state-variable filter. All deterministic for a given seed.
#include <cstdint>
#include <string_view>

#include "Recipe.h"

namespace sea::synth {

/// Output sample rate of every clip.
inline constexpr int kSampleRate = 22050;

/// xorshift32: the same numbers on every machine for the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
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

/// FNV-1a of a text, for seeds derived from recipe names.
uint32_t Hash(std::string_view text, uint32_t seed = 2166136261u);

/// One oscillator voice; `Next` takes the frequency of this sample.
class Oscillator {
public:
    Oscillator(const Layer& layer, uint32_t seed) : layer_(layer), noise_(seed) {}
    float Next(float freq);

private:
    const Layer& layer_;
    Noise noise_;
    double phase_ = 0.0;
    float brown_ = 0.0f, crackle_ = 0.0f;
};

/// Topology-preserving state-variable filter (stable while the cutoff moves).
class StateVariableFilter {
public:
    StateVariableFilter(FilterType type, float q) : type_(type), k_(1.0f / q) {}
    float Process(float in, float cutoff);

private:
    FilterType type_;
    float k_;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace sea::synth
