#pragma once
// Builds with a scene's building puzzle by pointer input only, the way a child would: pulls a
// piece sideways out of its list entry (scrolling the list first when the entry is out of view), carries it under the finger to a world point, lets go,
// and ends the placing with a tap on the arm's background (a piece let go touching nothing
// vanishes by itself). It reads the scene only to know where to aim and whether a step took.
// Each step returns false with Failure() saying what did not happen.
#include <string>

#include "helpers/HeadlessFixture.h"

namespace seatest {

class PuzzleBot {
  public:
    /// `armPath` is the node with the OperatingArmCtrl.
    PuzzleBot(HeadlessRun& run, std::string armPath) : run_(run), armPath_(std::move(armPath)) {}

    /// Scrolls the list holding the entry at `entryPath` until the entry is wholly in view; false
    /// when it cannot be brought in.
    bool Reveal(const std::string& entryPath);
    /// Pulls a piece out of the list entry at `entryPath` and lets it go at `world` (world units);
    /// true when it stays in the arm, touching something.
    bool Pull(const std::string& entryPath, sea::Vec3 world);
    /// Ends the placing with a tap on the arm's background; true when the arm let the piece go.
    bool Commit();
    /// Pull, then Commit.
    bool Place(const std::string& entryPath, sea::Vec3 world);
    /// Waits until the node at `path` shows (its ViewItemDisplay), then taps it.
    bool TapWhenShown(const std::string& path, double maxSeconds = 3);

    const std::string& Failure() const { return failure_; }

  private:
    bool Fail(const std::string& why);
    HeadlessRun& run_;
    std::string armPath_;
    std::string failure_;
};

}  // namespace seatest
