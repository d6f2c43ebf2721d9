#pragma once
// Content for the start and map scene tests: the shell's loader templates, a map scene with
// five level buttons and marks, a start scene, and one-node level scenes, all in the build list.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace scenestest {

/// Path of the map's level button `i` once the map has renamed it to its index.
std::string ButtonPath(int i);
/// Path of mark `i` once renamed.
std::string MarkPath(int i);

/// Registers the shell types, writes the loader templates and the scenes, and sets the build
/// list; loads nothing. `startScene` replaces the start scene's document when not empty.
void PrepareScenes(seatest::HeadlessRun& run, const std::string& startScene = "");

/// Steps frames until the active scene is `name`; false after `maxSeconds` of game time.
bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds = 20);

/// The scenes that became active, in order, from the trace.
std::vector<std::string> ActivatedScenes(const seatest::HeadlessRun& run);

/// Fixture: the scene content prepared, the shell's class-wide state reset around each test.
class ScenesFixture : public ::testing::Test, public seatest::HeadlessRun {
  public:
    /// Forgets the class-wide state of the loader and the ad-manager seam.
    static void ResetState();

  protected:
    void SetUp() override { PrepareScenes(*this); }
    void TearDown() override { ResetState(); }
};

}  // namespace scenestest
