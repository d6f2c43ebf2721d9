#pragma once
// What the sound bank holds: effect groups (one or more clips, a volume) and music tracks.
#include <filesystem>
#include <string>
#include <vector>

namespace sea {

/// One WAV file of the bank, checked to exist when the bank was loaded.
struct SoundClip {
    std::string file;            ///< path under the content root, e.g. "sounds/click_btn.wav"
    std::filesystem::path path;  ///< the file on disk
    double seconds = 0.0;        ///< playing time
};

/// How a group with several clips chooses the one to fire.
enum class ClipOrder { Random, InTurn };

/// A named effect: firing it plays one of its clips at its volume.
struct SoundGroup {
    std::string name;
    std::vector<SoundClip> clips;  ///< never empty in a loaded bank
    float volume = 1.0f;
    ClipOrder order = ClipOrder::Random;
    bool loop = false;  ///< plays until stopped by name
};

/// A named music clip; music always loops.
struct MusicTrack {
    std::string name;
    SoundClip clip;
    float volume = 1.0f;
};

}  // namespace sea
