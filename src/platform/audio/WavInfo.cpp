/*
 * Walks the RIFF chunks of a file to collect its sample format and data size without reading the
 * samples. Read checks the 12-byte file header, then takes chunks in file order until it meets
 * "data", which must come after a "fmt " chunk and fit in the bytes that remain. Seconds works
 * from the collected fields alone and needs no file.
 */
#include "platform/audio/WavInfo.h"

#include <array>
#include <fstream>

namespace sea {

namespace {
uint32_t U32(const unsigned char* p) {
    // Joins the bytes lowest first whatever the host's byte order, so 44 AC 00 00 becomes 44100.
    // The casts come before the shifts because a high top byte would not fit in a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}
}  // namespace

double WavInfo::Seconds() const {
    const int frameBytes = channels * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    // 16-bit stereo has frames of 4 bytes, so 176400 bytes at 44100 Hz are 44100 frames, or one
    // second. The integer division drops an incomplete last frame.
    return double(dataBytes / uint32_t(frameBytes)) / double(sampleRate);
}

std::optional<WavInfo> WavInfo::Read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot open the file";
        return std::nullopt;
    }
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE") {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    // Chunks are walked in order; anything other than "fmt " and "data" is skipped.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const uint32_t size = U32(head.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                why = "truncated format chunk";
                return std::nullopt;
            }
            if (U16(fmt.data()) != 1) {
                why = "not uncompressed PCM";
                return std::nullopt;
            }
            info.channels = U16(fmt.data() + 2);
            info.sampleRate = int(U32(fmt.data() + 4));
            info.bitsPerSample = U16(fmt.data() + 14);
            if (info.channels < 1 || info.sampleRate < 1 ||
                (info.bitsPerSample != 8 && info.bitsPerSample != 16)) {
                why = "unsupported channel count, rate or sample size";
                return std::nullopt;
            }
            haveFormat = true;
            // The chunk may be longer than the 16 bytes read and is padded to an even length: size
            // 18 skips 2 more bytes, and size 17 skips one byte plus one of padding.
            in.seekg(std::streamoff(size - fmt.size() + (size & 1u)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) {
                why = "data chunk before the format chunk";
                return std::nullopt;
            }
            const auto here = in.tellg();
            in.seekg(0, std::ios::end);
            const auto left = in.tellg() - here;
            if (left < std::streamoff(size)) {
                why = "truncated data chunk";
                return std::nullopt;
            }
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(std::streamoff(size + (size & 1u)), std::ios::cur);
        }
    }
    // Reached when no further chunk head can be read or when 64 chunks have passed without a
    // usable end.
    why = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace sea
