#pragma once
// Sound groups for a headless run on temporary content: only sounds that exist in the bank are
// fired and traced, so a test that listens for sounds gives its run the groups it expects.
#include <string>
#include <vector>

namespace seatest {

class HeadlessRun;

/// Writes a bank with one group per name (each playing a short built clip) and loads it.
void UseSounds(HeadlessRun& run, const std::vector<std::string>& names);

}  // namespace seatest
