#pragma once
// A sound bank for headless tests: every named group plays one short quiet clip, so that firing
// it is traced ("sound" events) without the game's synthesised bank.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace seatest {

/// 50 ms of a quiet 16-bit mono square wave, as WAV file bytes.
std::string QuietClip();
/// Writes sounds/t.wav and a bank with one group per name into the run's content, and loads it;
/// false when the bank does not load.
bool UseSounds(HeadlessRun& run, const std::vector<std::string>& names);

}  // namespace seatest
