#pragma once
// The app shell's class-wide state outlives one headless run (the registered scene loader, the last
// scene asked for, the ad manager provider): tests that load scenes through the loader reset it
// before and after.

namespace seatest {

/// Forgets the scene loader, the last scene asked for and the ad manager provider.
void ResetShellState();

}  // namespace seatest
