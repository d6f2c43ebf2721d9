#pragma once
// The app shell's class-wide state outlives one headless run (the registered scene loader, the last
// scene asked for, the ad manager): tests that load scenes through the loader reset it
// before and after.

namespace seatest {

/// Forgets the scene loader, the last scene asked for and the ad subsystem's state.
void ResetShellState();

}  // namespace seatest
