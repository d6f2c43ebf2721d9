// Pouring and sweeping as the reactions of a target that a carried prop reaches, played with
// the pointer on the fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "helpers/BuiltSounds.h"
#include "helpers/CallProbe.h"
#include "interaction/DragItem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "ui/ViewDisplay.h"

namespace propstest {
namespace {

using seatest::CallProbe;

// A flour sack carried onto a bowl that pours for one second.
std::string PourScene(bool isBackHome) {
    // The sack lists two targets and is carried to the bowl, while the plate lies well away from
    // its path. The bowl holds what the pouring changes: a stream that runs, dough that starts at
    // alpha 0 and an empty look that goes away. The whisk carries a probe, so being displayed can
    // be counted as a call to Play.
    return R"({"name": "Sack", "rect": {"pos": [-500, 0], "size": [160, 160]},
        "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
          {"type": "ItemActionTrigger", "targetTrans": ["Canvas/Bowl", "Canvas/Plate"], "distance": 80}]},
      {"name": "Plate", "rect": {"pos": [-500, -400], "size": [100, 100]}},
      {"name": "Bowl", "rect": {"pos": [300, 0], "size": [200, 200]},
        "components": [{"type": "PourOutAnim", "movePos": "Canvas/Bowl/PourFrom", "animTran": "Canvas/Bowl/Stream",
          "displayItem": "Canvas/Bowl/Dough", "displayGOArray": ["Canvas/Whisk"], "hideItem": "Canvas/Bowl/Empty",
          "time": 1, "isBackHome": )" +
           std::string(isBackHome ? "true" : "false") + R"(}],
        "children": [{"name": "PourFrom", "rect": {"pos": [0, 250], "size": [10, 10]}},
          {"name": "Stream", "rect": {"size": [40, 200]}},
          {"name": "Dough", "rect": {"size": [150, 80]}, "components": [{"type": "CanvasGroup", "alpha": 0}]},
          {"name": "Empty", "rect": {"size": [150, 80]}}]},
      {"name": "Whisk", "components": [{"type": "CallProbe"}]})";
}

TEST_F(PropsTest, PouringHidesTheItemWhileTheStreamRunsThenSendsItOnItsWay) {
    // Both ways of ending run through the same steps and differ only in where the sack goes
    // afterwards. The scene is loaded anew each time, so pointers into it are fetched inside the
    // loop.
    for (bool isBackHome : {true, false}) {
        SCOPED_TRACE(isBackHome ? "back home" : "carried on");
        // The probe's list is static and outlives a load, so calls from the first round would be
        // counted in the second.
        CallProbe::calls.clear();
        ASSERT_TRUE(Load(PourScene(isBackHome)));
        // The scene leaves the stream active, so the pouring reaction must have hidden it at the
        // start.
        EXPECT_FALSE(Find("Canvas/Bowl/Stream")->ActiveSelf());
        auto* sack = Get<seaside::DragItem>("Canvas/Sack");
        ClearTrace();
        // The finger stays down through the pouring.
        const double hit = DragUntil("Canvas/Sack", "Canvas/Bowl", [&] { return sack->isInAction; }, false);
        // All waits below count from hit, so the test cannot go on without a valid time.
        ASSERT_GT(hit, 0);
        // The sack has no Canvas in the scene, so one must have been added when the pouring began,
        // to lift it above its neighbours in drawing order.
        auto* canvas = Find("Canvas/Sack")->GetComponent<sea::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->OverrideSorting()) << "the sack pours above its neighbours";
        // The sack takes about 0.2 s to reach the pouring point. It is still visible at 0.15 s,
        // and at 0.25 s it is hidden while the stream runs.
        StepSeconds(hit + 0.15 - Now());
        EXPECT_GT(Alpha("Canvas/Sack"), 0.99f);
        StepSeconds(0.1);
        EXPECT_LT(Alpha("Canvas/Sack"), 0.01f);
        EXPECT_NEAR(Find("Canvas/Sack")->Position().y, Find("Canvas/Bowl/PourFrom")->Position().y, 0.01f);
        EXPECT_TRUE(Find("Canvas/Bowl/Stream")->ActiveSelf());
        EXPECT_EQ(seatest::SoundCount(*this, "倒面粉"), 1);
        EXPECT_EQ(CallProbe::Count("Whisk.Play"), 1);
        // Now 1.25 s after the hit, just past the 0.2 s approach and the 1 s of pouring that the
        // scene asks for.
        StepSeconds(1.0);
        EXPECT_GT(Alpha("Canvas/Bowl/Dough"), 0.99f);
        EXPECT_LT(Alpha("Canvas/Bowl/Empty"), 0.01f);
        EXPECT_GT(Alpha("Canvas/Sack"), 0.99f) << "shown again once poured";
        EXPECT_FALSE(Find("Canvas/Bowl/Stream")->ActiveSelf());
        EXPECT_FALSE(sack->isInAction);
        // Home: the sack slides back although the finger is down; carried on: it follows the finger.
        Move(sea::Vec2{640, 600});
        StepSeconds(0.5);
        // The end of the pouring must not display the whisk a second time.
        EXPECT_EQ(CallProbe::Count("Whisk.Play"), 1);
        if (isBackHome) {
            // Home is the sack's starting place of -500, which is -5.0 in world units at 100
            // pixels to the unit.
            EXPECT_NEAR(Find("Canvas/Sack")->Position().x, -5.0f, 0.01f);
        } else {
            // Screen x 640 is the middle, so the sack should be near 0. The tolerance is wider
            // here than at home because the sack is following a finger and not going to a fixed
            // place.
            EXPECT_NEAR(Find("Canvas/Sack")->Position().x, 0.0f, 0.3f);
            EXPECT_TRUE(sack->isPickUp);
        }
        // Lifts the finger in both cases, so the next round does not begin with the pointer still
        // down.
        Release(sea::Vec2{640, 600});
    }
}

// A broom carried onto two leaves: four swings in the slot, the leaves fading from the second
// second, the dustpan and the slot moving, the main panel away meanwhile, then the broom home.
TEST_F(PropsTest, SweepingSwingsFourTimesClearsTheLitterAndLetsTheBroomGo) {
    // The main panel has both a ViewDisplay and a UIView so that IsHideUIView has something to put
    // away. The dust starts inactive and does not play on waking, so seeing it active later is the
    // work of the sweep.
    ASSERT_TRUE(Load(R"({"name": "Main", "rect": {"size": [400, 100]}, "components": [
          {"type": "ViewDisplay", "HideAtStart": false}, {"type": "UIView"}],
          "children": [{"name": "group_bar_fade", "children": [{"name": "Bar", "rect": {"size": [400, 100]}}]}]},
        {"name": "Broom", "rect": {"pos": [-600, 0], "size": [120, 300]},
          "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
            {"type": "ItemActionTrigger", "targetTrans": ["Canvas/Litter"], "distance": 80}]},
        {"name": "Pan", "rect": {"pos": [600, -300], "size": [100, 100]}},
        {"name": "PanTo", "rect": {"pos": [400, -100], "size": [10, 10]}},
        {"name": "SlotTo", "rect": {"pos": [300, 0], "size": [10, 10]}},
        {"name": "Litter", "rect": {"pos": [200, 0], "size": [300, 200]},
          "components": [{"type": "SaoBaAnim", "saoBaRotateSlot": "Canvas/Litter/Slot", "boQi": "Canvas/Pan",
            "boQiPos": "Canvas/PanTo", "saoBaPos": "Canvas/SlotTo", "saoBaLiZi": "Canvas/Litter/Slot/Dust",
            "lajiArray": ["Canvas/Litter/Leaf1", "Canvas/Litter/Leaf2"], "IsHideUIView": true}],
          "children": [{"name": "Slot", "rect": {"size": [10, 10]}, "children": [
              {"name": "Dust", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
            {"name": "Leaf1", "rect": {"size": [80, 80]}, "components": [{"type": "Image"}]},
            {"name": "Leaf2", "rect": {"size": [80, 80]}, "components": [{"type": "Image"}]}]})"));
    // Kept for the whole test although the broom moves to another parent during the sweep, since
    // the component stays with its node.
    auto* broom = Get<seaside::DragItem>("Canvas/Broom");
    auto* main = Get<seaside::ViewDisplay>("Canvas/Main");
    EXPECT_TRUE(main->isShowing());
    // Cleared before the drag, so the swing sounds collected later belong to this one sweep.
    ClearTrace();
    const double hit = DragUntil("Canvas/Broom", "Canvas/Litter", [&] { return broom->isInAction; });
    ASSERT_GT(hit, 0);
    // The broom is found under the slot by path and compared by address, which shows that the node
    // itself was moved there and not a copy of it.
    EXPECT_EQ(Find("Canvas/Litter/Slot/Broom"), &broom->GetNode()) << "the broom is held by the slot";
    // Only 0.1 s into the fade, so the leaves are still almost opaque while the panel is already
    // away and the dust is on.
    StepSeconds(hit + 1.1 - Now());
    EXPECT_FALSE(main->isShowing());
    EXPECT_GT(Alpha("Canvas/Litter/Leaf1"), 0.95f) << "the leaves start fading at 1 s";
    EXPECT_TRUE(Find("Canvas/Litter/Slot/Dust")->ActiveSelf());
    // Reaches 2.15 s, when the leaves are nearly gone but the sweep is not over. The look 0.1 s
    // later falls at 2.25 s, past its end at 2.2 s.
    StepSeconds(1.05);
    EXPECT_LT(Alpha("Canvas/Litter/Leaf2"), 0.05f);
    EXPECT_TRUE(broom->isInAction) << "still sweeping just before 2.2 s";
    StepSeconds(0.1);
    EXPECT_FALSE(broom->isInAction);
    const std::vector<double> swings = seatest::SoundTimes(*this, "shua");
    // The count is asserted first, because the loop below would pass without checking anything if
    // no swing had sounded.
    ASSERT_EQ(swings.size(), 4u);
    // The swings are due 0.45, 0.95, 1.45 and 1.95 s after the broom reaches the litter.
    for (size_t i = 0; i < swings.size(); ++i) EXPECT_NEAR(swings[i] - hit, 0.45 + 0.5 * double(i), 0.05);
    // The dustpan ends at PanTo, x = 400 or 4.0 units, and the slot at SlotTo, x = 300 or 3.0
    // units, having begun at the litter's 200.
    EXPECT_NEAR(Find("Canvas/Pan")->Position().x, 4.0f, 0.01f);
    EXPECT_NEAR(Find("Canvas/Litter/Slot")->Position().x, 3.0f, 0.01f);
    // About 3.25 s after the hit, which leaves a second from the end of the sweep for the panel to
    // return and the broom to reach its starting place of -600, or -6.0 units.
    StepSeconds(1.0);
    EXPECT_TRUE(main->isShowing());
    EXPECT_TRUE(broom->isFinish) << "no litter left: the broom went home and finished";
    EXPECT_NEAR(broom->GetNode().Position().x, -6.0f, 0.01f);
}

}  // namespace
}  // namespace propstest
