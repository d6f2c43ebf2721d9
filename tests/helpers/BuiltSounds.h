#pragma once
// Sound groups of the built content for headless runs on a fresh content root: only sounds that
// exist in the bank are fired (and traced), so a test that checks what a player hears copies the
// groups it needs from the build.
#include <filesystem>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace seatest {

/// Copies the named groups of `builtContent`/sounds (with their clips) into the run's content
/// root and loads that bank; false (with a test failure) when a group or a clip is missing.
bool UseBuiltSounds(HeadlessRun& run, const std::filesystem::path& builtContent, const std::vector<std::string>& names);

/// How often a sound was fired since the trace was cleared.
int SoundCount(const HeadlessRun& run, const std::string& name);

/// The game times at which a sound was fired since the trace was cleared.
std::vector<double> SoundTimes(const HeadlessRun& run, const std::string& name);

}  // namespace seatest
