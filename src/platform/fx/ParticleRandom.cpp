#include "platform/fx/ParticleRandom.h"

namespace sea {

// A permuted congruential generator: tiny state, good statistics for visual randomness.
void ParticleRandom::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    Next();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    Next();
}

uint32_t ParticleRandom::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace sea
