#pragma once
// The format of a PCM WAV file, read from its header alone: enough to know how long a
// clip lasts when no audio device decodes it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sea {

/// Header facts of an uncompressed PCM WAV file.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;

    /// Playing time in seconds; 0 for an empty clip.
    double Seconds() const;

    /// Reads the RIFF header of `file`; on failure returns nothing and says why in `why`.
    static std::optional<WavInfo> Read(const std::filesystem::path& file, std::string& why);
};

}  // namespace sea
