#pragma once
// Shared facts of the synthesiser: the output rate and seeds derived from names.
#include <cstdint>
#include <string_view>

namespace sea::synth {

/// Output sample rate of every clip.
inline constexpr int kSampleRate = 22050;

/// FNV-1a of a text, for seeds derived from recipe names.
inline uint32_t Hash(std::string_view text, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace sea::synth
