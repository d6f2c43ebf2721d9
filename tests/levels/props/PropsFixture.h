#pragma once
// A headless run for the task props: the sounds they play from the built bank, the call probe,
// and a 1920 x 1080 canvas with a pointer raycaster holding a test's nodes (one UI unit is 0.01
// world units; the 1280 x 720 screen shows the whole canvas).
#include <functional>
#include <string>

#include "helpers/HeadlessFixture.h"

namespace propstest {

class PropsTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    /// Loads a scene whose canvas holds `canvasChildren` and steps one frame; false when it does
    /// not load.
    bool Load(const std::string& canvasChildren);
    double Now();
    /// Local z rotation in degrees, in (-180, 180].
    float LocalZ(const std::string& path);
    /// World z rotation in degrees, in (-180, 180].
    float WorldZ(const std::string& path);
    /// Canvas-group alpha at a node (parents included).
    float Alpha(const std::string& path);
    /// Presses on `from` and moves towards `to` in 20 steps until `hit()` holds, then releases
    /// (unless `release` is false); the game time of the hit, or -1 when it never held.
    double DragUntil(const std::string& from, const std::string& to, const std::function<bool()>& hit,
                     bool release = true);
};

}  // namespace propstest
