#pragma once
// A headless run with the dialogue sounds of the built bank and a 1920 x 1080 canvas (with a
// pointer raycaster) holding a test's nodes; below the canvas nodes sits "Canvas/Level", a
// button standing for the level behind a panel, which counts its clicks.
#include <string>

#include "helpers/HeadlessFixture.h"
#include "ui/ViewItemDisplay.h"

namespace storytest {

class StoryTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    /// Loads a scene whose canvas holds the level button and then `canvasChildren`; one frame
    /// is stepped so that first-frame hooks have run. False when it does not load.
    bool Load(const std::string& canvasChildren);
    double Now();
    /// The display of a node (added when missing) is showing.
    bool Showing(const std::string& path);
    int levelClicks = 0;
};

}  // namespace storytest
