// The task part's manager: the panel goes and the next part is asked for once, 1.8 s after the
// last task sequence has finished.
#include <gtest/gtest.h>

#include "Level4Fixture.h"
#include "helpers/CallProbe.h"
#include "levels/level4/Lv4GameManager.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewDisplay.h"

namespace level4test {
namespace {

using seatest::CallProbe;

// The tasks are finished in the order 0, 2, 1, which shows that the manager waits for all three
// and not for the one listed last. The finish message names only a target, and the probe is
// expected to receive Play.
TEST_F(Level4Test, TheTaskPanelHidesAndTheNextPartIsAskedForOnceAfterTheLastTask) {
    ASSERT_TRUE(Load(R"(
      {"name": "Manager", "components": [{"type": "Lv4GameManager", "btns": ["Canvas/Tasks/group_btns_spring/T0",
         "Canvas/Tasks/group_btns_spring/T1", "Canvas/Tasks/group_btns_spring/T2"], "btnView": "Canvas/Tasks",
         "gameFinishMessage": {"TargetGO": "Canvas/Next"}}]},
      {"name": "Next", "components": [{"type": "CallProbe"}]},
      {"name": "Tasks", "rect": {"size": [1200, 400]}, "components": [{"type": "ViewDisplay", "HideAtStart": false}],
       "children": [{"name": "group_btns_spring", "children": [
         {"name": "T0", "rect": {"pos": [-400, 0]}, "components": [{"type": "UIInteractiveManager"}],
          "children": [{"name": "Wait", "components": [{"type": "UIInteractiveItem"}]}]},
         {"name": "T1", "components": [{"type": "UIInteractiveManager"}],
          "children": [{"name": "Wait", "components": [{"type": "UIInteractiveItem"}]}]},
         {"name": "T2", "rect": {"pos": [400, 0]}, "components": [{"type": "UIInteractiveManager"}],
          "children": [{"name": "Wait", "components": [{"type": "UIInteractiveItem"}]}]}]}]})"));
    // Each task's sequence holds a single waiting item, so one PlayNext moves past its end and
    // finishes it.
    auto task = [this](int k) {
        return Get<seaside::UIInteractiveManager>("Canvas/Tasks/group_btns_spring/T" + std::to_string(k));
    };
    auto* panel = Get<seaside::ViewDisplay>("Canvas/Tasks");
    StepSeconds(1);
    ASSERT_TRUE(panel->isShowing());
    task(0)->PlayNext();
    task(2)->PlayNext();
    // Three seconds is longer than the 1.8 s delay, so a manager satisfied with two tasks would
    // have sent its message by now.
    StepSeconds(3);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(CallProbe::Count("Next.Play"), 0);
    task(1)->PlayNext();
    // The two waits bracket the delay: at 1.7 s the panel is gone but nothing is sent, and at 1.85
    // s the message has arrived.
    StepSeconds(1.7);
    EXPECT_FALSE(panel->isShowing());
    EXPECT_EQ(CallProbe::Count("Next.Play"), 0);
    StepSeconds(0.15);
    EXPECT_EQ(CallProbe::Count("Next.Play"), 1);
    // A direct second Finish must not send again, and the wait outlasts another full delay.
    Get<seaside::Lv4GameManager>("Canvas/Manager")->Finish();
    StepSeconds(3);
    EXPECT_EQ(CallProbe::Count("Next.Play"), 1);
}

}  // namespace
}  // namespace level4test
