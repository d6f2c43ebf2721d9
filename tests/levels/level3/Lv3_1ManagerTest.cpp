// The gathering part's manager on the fixed clock: the canvases it starts with, what Play starts,
// and the effect, the switch a second later and the message that starts the second part.
#include <gtest/gtest.h>

#include "helpers/CallProbe.h"
#include "helpers/HeadlessFixture.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "levels/level3/Lv3_1Manager.h"
#include "platform/core/Engine.h"
#include "ui/ViewDisplay.h"

namespace {

using seatest::CallProbe;

// Runs the manager in a small scene with two canvases, a gathering panel and a real black screen
// transition. A CallProbe on "Canvas2/Part2" stands in for the second part and records the Play
// message that the transition sends when it finishes.
class Lv3_1ManagerTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        CallProbe::Install();
        // Canvas1 is saved inactive and Canvas2 active, the reverse of what the manager has to set
        // up, so the first test cannot pass by the scene's own state.
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "Canvas1", "active": false, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
             "children": [
               {"name": "CaiJi", "rect": {"stretch": true},
                "components": [{"type": "RepeatedlyDragItemToChange", "DragItemParent": "Canvas1/CaiJi/Items"},
                               {"type": "ViewDisplay"}],
                "children": [{"name": "Items", "rect": {"stretch": true},
                              "children": [{"name": "A", "rect": {"size": [50, 50]}}]}]},
               {"name": "Effect", "active": false}]},
            {"name": "Canvas2", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
             "children": [{"name": "Part2", "components": [{"type": "CallProbe"}]}]},
            {"name": "Switch", "components": [{"type": "BlackScreenTransition", "canvasOld": "Canvas1",
              "canvasNew": "Canvas2", "finishMessage": {"TargetGO": "Canvas2/Part2", "MessageName": "Play"}}]},
            {"name": "Manager", "components": [{"type": "Lv3_1Manager", "caiJi": "Canvas1/CaiJi",
              "screenTransition": "Switch", "effectPackage": "Canvas1/Effect", "canvas1": "Canvas1",
              "canvas2": "Canvas2"}]}]})"));
        // The frame lets the manager start and set the canvases before a test looks at them.
        Step();
        manager_ = Get<seaside::Lv3_1Manager>("Manager");
    }
    double Now() { return GetEngine().Time().Time(); }
    sea::Ref<seaside::Lv3_1Manager> manager_;
};

TEST_F(Lv3_1ManagerTest, TheFirstCanvasIsOnAndTheSecondOffWhateverTheSceneSaid) {
    EXPECT_TRUE(Find("Canvas1")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas2")->ActiveSelf());
}

TEST_F(Lv3_1ManagerTest, PlayStartsThePulseAndShowsTheGatheringPanel) {
    manager_->Play();
    EXPECT_TRUE(Logs().Contains("Play"));
    EXPECT_TRUE(Get<seaside::RepeatedlyDragItemToChange>("Canvas1/CaiJi")->isAnimPlaying);
    // The pulse flag is checked right after Play, but the panel is given time to come in before it
    // is checked.
    StepSeconds(1.5);
    EXPECT_TRUE(Get<seaside::ViewDisplay>("Canvas1/CaiJi")->isShowing());
}

// Counted from Finish, the checks fall at 0.95 s (no black screen yet), 1.05 s (black screen
// present) and 2.55 s (canvases switched, message sent once).
TEST_F(Lv3_1ManagerTest, FinishShowsTheEffectSwitchesASecondLaterAndStartsThePart2Once) {
    const double t0 = Now();
    manager_->Finish();
    EXPECT_TRUE(Find("Canvas1/Effect")->ActiveSelf());
    StepSeconds(0.95);
    EXPECT_EQ(Find("Canvas1/blackGO"), nullptr) << "the switch waits a second";
    StepSeconds(0.1);
    EXPECT_NE(Find("Canvas1/blackGO"), nullptr) << "the black screen starts 1 s after Finish";
    // It comes while the first switch is under way, the moment when a repeated start could do
    // harm.
    manager_->Finish();  // a second call changes nothing
    StepSeconds(1.5);
    EXPECT_FALSE(Find("Canvas1")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas2")->ActiveSelf());
    EXPECT_EQ(CallProbe::Count("Part2.Play"), 1);
    EXPECT_LT(Now() - t0, 3.0);
    // Two further seconds leave room for a second switch, which would turn the canvases back, to
    // show itself.
    StepSeconds(2);
    EXPECT_TRUE(Find("Canvas2")->ActiveSelf()) << "the canvases were not swapped back";
}

}  // namespace
