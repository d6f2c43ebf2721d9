/*
 * Checks a sequence step that moves an item back to its parent's origin and then hands over to the
 * next step. The manager is started by hand, and the item's position and the manager's
 * currentIndex are read part-way and after the end, or after the step is disabled early.
 */
#include "AnimFixture.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"
#include "ui/UIPosReset.h"

namespace animtest {
namespace {

using seaside::UIInteractiveManager;
using seaside::UIPosReset;

class PosResetTest : public AnimFixture {
  protected:
    // A sequence whose first step brings Box back to its parent's origin, then a plain step.
    bool LoadSequence() {
        // Box is both the item being moved and an ancestor of the step that moves it. Its local
        // position (40, -30) must become (0, 0).
        return LoadCanvas(R"({"name": "Box", "position": [40, -30, 0], "children": [
            {"name": "Seq", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
             "children": [
                {"name": "Back", "components": [{"type": "UIPosReset", "InteractiveItem": "Canvas/Box"}]},
                {"name": "Next", "components": [{"type": "UIInteractiveTriggerItem"}]}]}]})");
    }
    UIInteractiveManager* Seq() { return Get<UIInteractiveManager>("Canvas/Box/Seq"); }
};

TEST_F(PosResetTest, MovesToTheOriginInHalfASecondThenAdvances) {
    ASSERT_TRUE(LoadSequence());
    Step();
    Seq()->Play();
    EXPECT_EQ(Seq()->currentIndex, 0);
    // Halfway through the half second, Box must lie strictly between start and origin, with the
    // sequence still on step 0.
    StepSeconds(0.25);
    const sea::Vec3 mid = Find("Canvas/Box")->LocalPosition();
    EXPECT_GT(mid.x, 0);
    EXPECT_LT(mid.x, 40);
    EXPECT_EQ(Seq()->currentIndex, 0);
    // The total is now 0.55 s, just past the end of the move.
    StepSeconds(0.3);
    const sea::Vec3 end = Find("Canvas/Box")->LocalPosition();
    EXPECT_EQ(end.x, 0);
    EXPECT_EQ(end.y, 0);
    EXPECT_EQ(Seq()->currentIndex, 1);
}

TEST_F(PosResetTest, DisablingStopsTheMoveWhereItIsWithoutAdvancing) {
    ASSERT_TRUE(LoadSequence());
    Step();
    Seq()->Play();
    StepSeconds(0.2);
    auto* step = Get<UIPosReset>("Canvas/Box/Seq/Back");
    step->SetEnable(false);
    const sea::Vec3 at = Find("Canvas/Box")->LocalPosition();
    StepSeconds(1);
    EXPECT_EQ(Find("Canvas/Box")->LocalPosition().x, at.x);
    // A nonzero x proves the move was cut short; a finished one would also stand still.
    EXPECT_NE(at.x, 0);
    EXPECT_EQ(Seq()->currentIndex, 0);
}

}  // namespace
}  // namespace animtest
