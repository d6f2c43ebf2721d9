#pragma once
// A headless fishing scene: a camera and a 1920 x 1080 canvas (100 UI units = 1 world unit, the
// screen 1280 x 720 pixels showing x in [-9.6, 9.6] and y in [-5.4, 5.4]) with the manager and the
// rod on "Canvas/Manager", lanes from x -9 to 9 between y -1 and -3, the rod tip at (0, 3) with
// its hook, the barrel at (7, 3), the counter, a small victory view, the water surface at y 1.2,
// and a second canvas the black screen switches to. Every sound the part plays is in the bank.
#include <string>

#include "helpers/HeadlessFixture.h"
#include "levels/level2/FishMove.h"
#include "levels/level2/FishingCtrl.h"
#include "levels/level2/Lv2GameManager.h"

namespace fishingtest {

class FishingTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    /// Loads the scene with extra fields of the manager and the rod (JSON members, may be
    /// empty) and steps one frame; false when it does not load.
    bool Load(const std::string& managerFields = "", const std::string& rodFields = "");
    seaside::Lv2GameManager* Manager();
    seaside::FishingCtrl* Rod();
    /// The screen pixel of a world point.
    sea::Vec2 Pixel(sea::Vec2 world) const;
    /// A fish of the test template (or another template) standing still at a world point under
    /// Canvas/Fish; its first frame has not run yet.
    seaside::FishMove* PlaceFish(sea::Vec2 world, const std::string& templatePath = "Fish/Test");
    /// A fish hooked as the rod hooks one: caught and on yuGouContent.
    seaside::FishMove* HookedFish();
    /// How often a sound was fired since the trace was cleared.
    int Sounds(const std::string& name) const;
    /// Live nodes whose name starts with `prefix`, anywhere below `root`.
    static int CountNamed(const sea::Node& root, const std::string& prefix);
};

}  // namespace fishingtest
