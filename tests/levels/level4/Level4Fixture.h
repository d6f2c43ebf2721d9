#pragma once
// A headless run for the fourth level's components: the sounds they play from the built bank,
// the call probe, and a 1920 x 1080 canvas with a pointer raycaster and a tutorial guide
// ("Canvas/Guide", its hand "Canvas/Guide/Hand") holding a test's nodes.
#include <string>

#include "helpers/HeadlessFixture.h"

namespace level4test {

class Level4Test : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    /// Loads a scene whose canvas holds the guide and `canvasChildren`, and steps one frame;
    /// false when it does not load.
    bool Load(const std::string& canvasChildren);
    double Now();
    /// Canvas-group alpha at a node (parents included).
    float Alpha(const std::string& path);
    /// The display on a node is showing (a node without one counts as not showing).
    bool Showing(const std::string& path);
    /// How many log lines are exactly `text`.
    int LogLines(const std::string& text);
};

}  // namespace level4test
