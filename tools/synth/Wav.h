#pragma once
// 16-bit mono PCM WAV encoding.
#include <cstdint>
#include <vector>

namespace sea::synth {

/// The bytes of a WAV file holding `samples` (-1..1, clamped) at `sampleRate`.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace sea::synth
