#pragma once
// Music switching without any device: which clip plays, which fades out, and the fade gain
// of each, advanced by Update. At most two clips sound at once (during a cross-fade).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sea {

/// How a new music clip replaces the one playing.
enum class MusicSwitch {
    Immediate,  ///< the old clip stops, the new one starts at full gain
    CrossFade,  ///< both sound while the old fades out and the new fades in over the same seconds
    FadeOutIn,  ///< the old fades out over the seconds, then the new fades in over the same seconds
};

/// One sounding music clip and its fade gain (0..1).
struct MusicVoice {
    uint64_t id = 0;  ///< unique per start, so a clip restarted during a fade is a new voice
    std::string name;
    float gain = 0.0f;
};

class MusicPlayer {
  public:
    /// Switches to `name`; asking for the clip that is already current does nothing, an empty
    /// name stops the music with the same fade.
    void Play(std::string_view name, MusicSwitch mode, float seconds);
    /// Fades the music out over `seconds` (at once when 0) and forgets any pending clip.
    void Stop(float seconds);
    /// Advances the fades by `seconds` of real time.
    void Update(float seconds);

    /// The clip asked for last (playing, fading in or waiting for the old one to fade out); empty when none.
    const std::string& Current() const;
    /// The sounding clips, the current one last.
    std::vector<MusicVoice> Voices() const;

    /// Called with a clip's name at the moment it starts, and with "" when the music is stopped.
    std::function<void(const std::string&)> onChange;

  private:
    struct Fade {
        MusicVoice voice;
        float from = 0.0f, to = 1.0f, elapsed = 0.0f, duration = 0.0f;
        void Advance(float dt);
        bool Done() const { return elapsed >= duration; }
    };
    void Start(std::string name, float fadeIn);
    void FadeOutCurrent(float seconds);
    void Notify(const std::string& name);

    std::optional<Fade> current_;
    std::optional<Fade> outgoing_;
    std::string pending_;  ///< waits for the fade-out of FadeOutIn
    float pendingFadeIn_ = 0.0f;
    uint64_t nextId_ = 1;
    std::string none_;
};

}  // namespace sea
