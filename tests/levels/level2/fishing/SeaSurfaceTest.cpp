// The sea surface splashing where a collider leaves it, and the image swap on its trigger.
#include "FishingScene.h"
#include "interaction/TriggerActivation.h"
#include "platform/ui/CanvasGroup.h"

namespace fishingtest {
namespace {

class SeaSurfaceTest : public FishingTest {};

TEST_F(SeaSurfaceTest, AColliderLeavingTheSurfaceSplashesWhereItIs) {
    // Spawning is off, so the placed fish is the only one that can touch the water.
    ASSERT_TRUE(Load(R"("fishCountMax": 0, "BGTemplates": [])"));
    seaside::FishMove* fish = PlaceFish({-4, 1.2f});  // in the surface
    ASSERT_NE(fish, nullptr);
    // The overlap must be noticed before the fish moves, or there would be nothing to leave.
    Step(2);
    ClearTrace();
    EXPECT_EQ(CountNamed(*Find("Canvas"), "WaterFlower"), 0) << "entering does not splash";
    // At y 3 the fish spans 2.7 to 3.3, clear of the surface, which ends at 1.3. The splash is
    // expected at the fish's new place, not at the water line.
    fish->GetNode().SetPosition({-4, 3, 0});
    Step();
    EXPECT_EQ(Sounds("rushui_shuihua"), 1);
    ASSERT_EQ(CountNamed(*Find("Canvas"), "WaterFlower"), 1);
    for (const auto& child : Find("Canvas")->Children()) {
        if (child->Name().rfind("WaterFlower", 0) != 0) continue;
        EXPECT_NEAR(child->Position().x, -4, 1e-3);
        EXPECT_NEAR(child->Position().y, 3, 1e-3);
    }
    Step(3);
    EXPECT_EQ(Sounds("rushui_shuihua"), 1) << "once per leaving";
}

// "Dull" starts with an alpha of 0.3 and must still reach 1, so the first set is written on start
// and not assumed to be visible. The other images have no CanvasGroup in the scene, yet the test
// expects one on each after the first frame.
TEST_F(SeaSurfaceTest, ItemChangeShowsTheFirstSetThenSwapsOnEachTrigger) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
      {"name": "Canvas", "rect": {"size": [1920, 1080]}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Shell", "components": [{"type": "TriggerActivation"}], "children": [
          {"name": "Swap", "components": [{"type": "Lv2ItemChange",
             "tranArray1": ["Canvas/Shell/Closed", "Canvas/Shell/Dull"], "tranArray2": ["Canvas/Shell/Open"]}]},
          {"name": "Closed", "components": [{"type": "Image"}]},
          {"name": "Dull", "components": [{"type": "Image"}, {"type": "CanvasGroup", "alpha": 0.3}]},
          {"name": "Open", "components": [{"type": "Image"}]}]}]}]})"));
    Step();
    auto alpha = [&](const char* path) {
        auto* g = Find(path)->GetComponent<sea::CanvasGroup>();
        // A missing group gives -1, which matches neither shown nor hidden and so fails the check.
        return g ? g->Alpha() : -1.0f;
    };
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Closed"), 1);
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Dull"), 1);
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Open"), 0);
    // No frame is stepped before the checks, so the swap has to happen within the call.
    Get<seaside::TriggerActivation>("Canvas/Shell")->Activation({0, 0, 0}, Find("Canvas"));
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Closed"), 0);
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Dull"), 0);
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Open"), 1);
    // A swap component that is gone leaves the trigger working.
    GetEngine().Destroy(*Find("Canvas/Shell/Swap"));
    Step();
    // With the swap gone this call must neither fail nor change anything, so "Open" keeps the
    // alpha of 1 from the first trigger.
    Get<seaside::TriggerActivation>("Canvas/Shell")->Activation({0, 0, 0}, Find("Canvas"));
    EXPECT_FLOAT_EQ(alpha("Canvas/Shell/Open"), 1);
}

}  // namespace
}  // namespace fishingtest
