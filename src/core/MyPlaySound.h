#pragma once
// The game's one way to sound effects: fire a named sound, fire a default sound, stop a
// name. Fire and forget; no handle is kept.
#include <string_view>

#include "core/SoundName.h"

namespace seaside {

class MyPlaySound {
  public:
    /// Fires `musicName` once at volume 1 after `delay` seconds of game time (0: now). A name
    /// without a sound group, or an empty one, plays nothing.
    static void Play(std::string_view musicName, float delay = 0.0f);
    /// Plays the sound of a default sound; a value outside the five plays nothing.
    static void PlayDef(SoundName soundName, float delay = 0.0f);
    /// Stops every sounding instance of `musicName`, overlapping ones included.
    static void Stop(std::string_view musicName);
};

}  // namespace seaside
