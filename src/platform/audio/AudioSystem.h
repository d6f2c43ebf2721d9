#pragma once
// Sound effects by group name and one music clip at a time. The bookkeeping (what plays,
// for how long, delayed plays, volumes, music fades) is the same with or without a device:
// without one (headless runs, the dummy driver, a failed open) everything runs silently.
// Delayed plays count down in the game's scaled time; clips and fades run in real time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundBank.h"

namespace sea {

class MixerDevice;

/// How the sound system is set up.
struct AudioOptions {
    std::filesystem::path contentRoot;  ///< the bank file and clips are found under it
    bool useDevice = true;              ///< false: never open a device (headless runs, tests)
    uint32_t seed = 1;                  ///< random clip choice of multi-clip groups
    size_t maxInstances = 64;           ///< more effects at once drop the oldest
};

/// One effect that is sounding.
struct SoundInstance {
    uint64_t id = 0;
    std::string name;
    std::string clip;        ///< content path of the clip chosen
    float remaining = 0.0f;  ///< seconds left; infinite for a looping group
    float volume = 1.0f;     ///< group volume times the volume it was fired with
};

class AudioSystem {
  public:
    /// Opens the device when asked and one exists; the bank starts empty (see LoadBank).
    explicit AudioSystem(AudioOptions options = {});
    /// Stops every sound and closes the device.
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The process-wide sound system; silent with an empty bank until Reopen is called.
    static AudioSystem& Instance();
    /// Stops everything, closes any device and starts over with `options` (hooks are kept, the bank is
    /// emptied).
    void Reopen(AudioOptions options);
    /// Closes the device; every sound and fade goes on being counted, silently. Call before SDL_Quit.
    void CloseDevice();
    /// True when sound reaches a real device.
    bool HasDevice() const { return device_ != nullptr; }

    /// Loads the bank file under the content root (errors are logged; what is valid is kept).
    bool LoadBank(std::string_view bankFile = SoundBank::kDefaultFile);
    /// The groups and tracks loaded last.
    const SoundBank& Bank() const { return bank_; }

    /// Fires the group `name` once after `delaySeconds` of scaled time (at once when <= 0).
    /// An unknown group logs once per name and plays nothing; an empty name plays nothing.
    void Play(std::string_view name, float delaySeconds = 0.0f, float volume = 1.0f);
    /// Stops every sounding instance of `name` and cancels its pending delayed plays.
    void Stop(std::string_view name);
    /// Stops every effect and cancels every pending play; music goes on.
    void StopAll();
    /// True while at least one instance of `name` sounds (pending plays do not count).
    bool IsPlaying(std::string_view name) const;
    /// Number of sounding instances of `name`.
    int PlayingCount(std::string_view name) const;
    /// Number of delayed plays of `name` still waiting.
    int PendingCount(std::string_view name) const;
    /// The sounding effects, oldest first.
    const std::vector<SoundInstance>& Instances() const { return instances_; }

    /// Master gain of all effects (0..1), not persisted; the music button sets it to 0 or 1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    /// The player's effects volume (0..1).
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    /// Effects on or off: off mutes them, they still play (and are reported) silently.
    void SetEffectsOn(bool on);
    bool EffectsOn() const { return effectsOn_; }
    /// The gain an instance of that volume has now: volume x master x effects volume, 0 when effects are off.
    float EffectGain(float instanceVolume) const;

    /// Switches the music to the track `name`; the track already current does nothing, an
    /// unknown one logs once and leaves the music as it is, an empty name stops the music.
    void PlayMusic(std::string_view name, MusicSwitch mode = MusicSwitch::Immediate, float seconds = 0.0f);
    /// Fades the music out over `seconds` (at once when 0).
    void StopMusic(float seconds = 0.0f);
    /// The track asked for last; empty when no music.
    const std::string& CurrentMusic() const { return music_.Current(); }
    /// The sounding music clips with their fade gains, the current one last.
    std::vector<MusicVoice> MusicVoices() const { return music_.Voices(); }
    /// The player's music volume (0..1).
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    /// Music on or off: off mutes the music, which keeps its place and fades.
    void SetMusicOn(bool on);
    bool MusicOn() const { return musicOn_; }

    /// Once a frame: counts delayed plays down by `scaledDelta`, clips and fades by `unscaledDelta`.
    void Update(float scaledDelta, float unscaledDelta);

    /// Called with the group name each time an effect actually starts (after its delay).
    std::function<void(const std::string&)> onSound;
    /// Called with the track name each time a music clip starts, and with "" when music stops.
    std::function<void(const std::string&)> onMusic;
    /// Called after the effects or music volume or on flag changed, so the caller can persist them.
    std::function<void()> onSettingsChanged;

  private:
    struct Pending {
        uint64_t order = 0;
        std::string name;
        float remaining = 0.0f;
        float volume = 1.0f;
    };
    struct Voice {
        uint64_t id = 0;  ///< the MusicVoice it sounds
        int channel = -1;
    };
    void Fire(const SoundGroup& group, float volume);
    void EndInstance(size_t index, bool halt);
    bool KnownGroup(std::string_view name);
    void ApplyEffectVolumes();
    void SyncMusic();
    void Changed();

    AudioOptions options_;
    std::unique_ptr<MixerDevice> device_;
    SoundBank bank_;
    std::vector<SoundInstance> instances_;
    std::vector<int> channels_;  ///< device channel per instance, -1 when silent
    std::vector<Pending> pending_;
    std::vector<Voice> voices_;
    MusicPlayer music_;
    std::mt19937 random_;
    std::set<std::string, std::less<>> reported_;
    std::vector<std::pair<std::string, size_t>> inTurn_;
    uint64_t nextId_ = 1;
    float master_ = 1.0f, effectsVolume_ = 1.0f, musicVolume_ = 1.0f;
    bool effectsOn_ = true, musicOn_ = true;
};

}  // namespace sea
