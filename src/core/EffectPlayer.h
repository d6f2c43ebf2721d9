#pragma once
// The named sound-effect player the game's sound facade stands on: sound groups of the bank,
// fired with a volume and a delay, stopped by name, and one master volume over all of them.
// Before the first effect it makes sure the audio manager has applied the stored settings.
#include <string_view>

namespace seaside {

class EffectPlayer {
  public:
    /// Fires the group `name` once at `volume` (0..1) after `delay` seconds of game time (at
    /// once when <= 0). An unknown group logs once and plays nothing; an empty name plays nothing.
    static void Play(std::string_view name, float volume = 1.0f, float delay = 0.0f);
    /// Stops every sounding instance of `name` and cancels its delayed plays.
    static void Stop(std::string_view name);
    /// Master volume of all effects (0..1); not stored, the music button keeps it at 0 or 1.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
};

}  // namespace seaside
