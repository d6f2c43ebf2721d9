#pragma once
// The background-music side of the sound facade and the keeper of the player's sound
// settings. One instance per run, on a node kept across scene loads: made on first use (or
// placed by a scene; a later copy destroys itself). When it starts it applies the stored
// music and effects volumes and on flags to the sound system (music off also means the effects'
// master volume 0, as the music button keeps it); from then on every change is
// written to the settings store at once, and once more when it is destroyed.
#include <string>

#include "platform/audio/MusicPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class AudioManager : public sea::Component {
  public:
    static constexpr const char* kMusicVolumeKey = "BGMVol";
    static constexpr const char* kEffectsVolumeKey = "SFXVol";
    /// Holds 1 when music is on (the key's name says the opposite; the stored meaning is fixed).
    static constexpr const char* kMusicOnKey = "BGMMute";
    /// Holds 1 when effects are on.
    static constexpr const char* kEffectsOnKey = "SFXMute";

    /// The single instance, made on first use; nullptr (logged) when no engine runs.
    static AudioManager* Instance();
    /// Makes the instance if an engine runs and there is none yet; quiet otherwise.
    static void EnsureStarted();

    /// Becomes the instance (or destroys itself when one exists), keeps its node across loads
    /// and applies the stored settings.
    void OnCreated() override;
    /// Writes the settings a last time and lets go of the sound system.
    void OnDestroyed() override;

    /// Switches the music to `track` at once, at the stored music volume; the track already
    /// playing does nothing, an empty name does nothing.
    void PlayBackgroundMusic(const std::string& track);
    /// Switches the music to `track` with a fade of `seconds`; the track already playing does nothing.
    void PlayMusic(const std::string& track, sea::MusicSwitch mode, float seconds);
    /// Fades the music out over `seconds` (at once when 0).
    void StopMusic(float seconds);
    /// The track asked for last; empty when no music.
    const std::string& CurrentMusic() const;

    /// Mutes or unmutes the music (it keeps its place); stored.
    void SetMusicOn(bool on);
    bool IsMusicOn() const;
    /// Mutes or unmutes every sound effect; stored.
    void SetEffectsOn(bool on);
    bool IsEffectsOn() const;
    /// Music volume, clamped to 0..1; stored.
    void SetMusicVolume(float volume);
    float MusicVolume() const;
    /// Effects volume, clamped to 0..1; stored.
    void SetEffectsVolume(float volume);
    float EffectsVolume() const;

    /// Registers the type and the operations scene events may call.
    static void Register(sea::TypeRegistry& registry);

  private:
    void LoadSettings();
    void SaveSettings();

    static sea::Ref<AudioManager> instance_;
};

}  // namespace seaside
