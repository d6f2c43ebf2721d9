/*
 * Builds a WAV file in memory: a 44-byte header, then the samples. Put16 and Put32 write the low
 * byte first, as the format demands, whatever the byte order of the machine.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sea::synth {

namespace {
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, std::string_view tag) {
    b.insert(b.end(), tag.begin(), tag.end());
}
}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // Counts the bytes after this field: 36 of header plus the data, so 100 samples give 236.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, uint32_t(sampleRate));
    Put32(b, uint32_t(sampleRate) * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits: -1.0 becomes -32767.
        const long v = std::lround(double(std::clamp(s, -1.0f, 1.0f)) * 32767.0);
        Put16(b, uint16_t(int16_t(v)));
    }
    return b;
}

}  // namespace sea::synth
