/*
 * Checks where the guide's hand stands while a follow step waits for the finger and while the
 * finger is down. Each test appends its own objects to a common guide node, loads the canvas,
 * drives the pointer and reads the hand's world position. Scene positions are in UI units and the
 * checks in world units, 100 to 1.
 */
#include <string>

#include "FollowScene.h"
#include "platform/core/Node.h"

namespace followtest {
namespace {

// Ends without a comma, so the objects a test appends must begin with one.
const char* kGuide = R"({"name": "Guide", "rect": {"size": [1920, 1080]},
     "components": [{"type": "Guide", "hand": "Canvas/Guide/Hand", "ClickPosition": "Canvas/Guide/Area",
                     "arrow": "Canvas/Guide/Arrow"}],
     "children": [{"name": "Hand", "rect": {"size": [50, 50]}}, {"name": "Arrow", "rect": {"size": [50, 50]}},
                  {"name": "Area", "rect": {"size": [100, 100]}}]})";

class FollowGuideTest : public FollowTest {
  protected:
    sea::Node* Hand() { return Find("Canvas/Guide/Hand"); }
};

TEST_F(FollowGuideTest, TheSequenceHandShowsTheThingWhileUpAndItsRubTargetWhileHeld) {
    ASSERT_TRUE(LoadCanvas(std::string(kGuide) + R"(,
      {"name": "Tool", "rect": {"pos": [-500, -300], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "UIInteractiveManager"}, {"type": "InteractiveGuide2"}],
       "children": [{"name": "Steps", "components": [{"type": "FollowMouse", "followStartType": "ClickStart",
                      "isTriggerCheck": true, "targetTrigger": "Canvas/Pad", "NotCancel": true}]}]},
      {"name": "Pad", "rect": {"pos": [300, 200], "size": [300, 300]},
       "components": [{"type": "BoxCollider2D", "size": [300, 300]}, {"type": "TriggerActivation"}]})"));
    Step(2);
    ASSERT_TRUE(Hand()->ActiveSelf());
    EXPECT_NEAR(Hand()->Position().x, -5, 1e-3f);
    EXPECT_NEAR(Hand()->Position().y, -3, 1e-3f);
    // The press lands away from both the tool at (-5, -3) and the pad at (3, 2), so it is holding
    // the pointer anywhere, not grabbing the tool, that moves the hand.
    Press(Px({-8, 4, 0}));
    Step();
    EXPECT_NEAR(Hand()->Position().x, 3, 1e-3f);
    EXPECT_NEAR(Hand()->Position().y, 2, 1e-3f);
    Release(Px({-8, 4, 0}));
    Step();
    EXPECT_NEAR(Hand()->Position().x, -5, 1e-3f);
}

TEST_F(FollowGuideTest, APressOnTheThingSlidesTheHandTowardsItsPlace) {
    ASSERT_TRUE(LoadCanvas(std::string(kGuide) + R"(,
      {"name": "Skewer", "rect": {"pos": [-500, 0], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "UIInteractiveManager"}],
       "children": [{"name": "Steps", "components": [{"type": "FollowMouse", "followStartType": "ClickStart",
                      "targetPosGO": "Canvas/Grill", "NotCancel": true}]}]},
      {"name": "Grill", "rect": {"pos": [500, 0], "size": [100, 100]}})"));
    Step();
    // This item has no InteractiveGuide2, so the hand stays hidden until the press.
    EXPECT_FALSE(Hand()->ActiveSelf());
    Press("Canvas/Skewer");
    StepSeconds(0.35);  // 0.1 s until the hint, then a quarter second of its half-second slide
    ASSERT_TRUE(Hand()->ActiveSelf());
    // The slide runs from x = -5 to 5; leaving out half a unit at both ends proves the hand is
    // under way without fixing its easing.
    EXPECT_GT(Hand()->Position().x, -4.5f);
    EXPECT_LT(Hand()->Position().x, 4.5f);
    Release("Canvas/Skewer");
}

}  // namespace
}  // namespace followtest
