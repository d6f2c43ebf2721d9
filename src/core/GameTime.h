#pragma once
// Game time as the game's timers read it: seconds of scaled time since start, as a float.

namespace seaside {

/// Scaled game time of the running engine; 0 (logged once per call) when no engine runs.
float GameTime();

}  // namespace seaside
