#pragma once
// The seeded random source: runs with the same seed are reproducible.
#include <cstdint>
#include <random>

namespace sea {

class Random {
public:
    explicit Random(uint32_t seed = 12345) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    /// Uniform int in [min, max) (max excluded); min when the range is empty.
    int Range(int min, int max);
    /// Uniform float in [min, max] (both included).
    float Range(float min, float max);
    /// Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    /// A point in the unit circle.
    struct Point { float x, y; };
    Point InsideUnitCircle();

private:
    std::mt19937 engine_;
};

}  // namespace sea
