// The sky step on the fixed clock with a seeded random source: the launch schedule after the
// tutorial flare, the tap count that decides, and a flare's burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "helpers/BuiltSounds.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "levels/level4/XinHaoDanTeach.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "shell/ScaleController.h"
#include "story/PlotDialogueDisplay.h"
#include "story/PlotDialogueDisplayCreater.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"

namespace level4test {
namespace {

using seaside::Lv4_2GameManager;

// Plays the sky step from its launch calls to its verdict in real frames of the fixed clock. Each
// test loads the same scene, starts the step with Step2 and advances time through Watch, which
// notes new children of the sky as they appear. Taps arrive either as pointer taps on a flare or
// as direct ClickOneTime calls, and both show up in the manager's clickTime. Timings are mostly
// checked from both sides, with one look shortly before the expected moment and one shortly after
// it.
const char* kSkyScene = R"(
  {"name": "Manager", "components": [{"type": "Lv4_2GameManager", "xinHaoDanParent": "Canvas/Flares",
     "scaleController": "Canvas/View", "xinHaoDan2": "Canvas/Holder/Flare", "xinHaoDan2Parent": "Canvas/View/Sky",
     "TopPoint": "Canvas/View/Top", "BottomPoint": "Canvas/View/Bottom", "CompletionRateSlider": "Canvas/Counter",
     "SliderView": "Canvas/Counter", "successPlot": "Canvas/SuccessPlot", "failurePlot": "Canvas/FailurePlot",
     "failureView": "Canvas/Failure", "successEffect1": "Canvas/Fx1", "successEffect2": "Canvas/Fx2",
     "powerMin": 4, "powerMax": 5}]},
  {"name": "Flares", "children": [{"name": "F", "components": [{"type": "XinHaoDanCtrl"}]}]},
  {"name": "View", "rect": {"size": [1920, 1080]}, "components": [{"type": "ScaleController",
     "zoomScale": [0.5, 0.5, 1], "durationTime": 1}],
   "children": [{"name": "Sky", "rect": {"size": [1920, 1080]}},
     {"name": "Top", "rect": {"pos": [-900, 250], "size": [10, 10]}},
     {"name": "Bottom", "rect": {"pos": [-900, -50], "size": [10, 10]}}]},
  {"name": "Holder", "active": false, "children": [
    {"name": "Flare", "rect": {"size": [220, 130]},
     "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "Rigidbody2D", "gravityScale": 0.2},
       {"type": "XinHaoDan2Ctrl", "xinhaodan": "Canvas/Holder/Flare/Pic", "effect1": "Canvas/Holder/Flare/Burst",
        "effect2": "Canvas/Holder/Flare/Glow"}],
     "children": [{"name": "Pic", "rect": {"size": [200, 100]}, "components": [{"type": "Image", "raycastTarget": false}]},
       {"name": "Burst", "active": false},
       {"name": "Glow", "active": false, "components": [{"type": "CanvasGroup"}]}]}]},
  {"name": "Counter", "rect": {"pos": [0, 450], "size": [600, 60]},
   "components": [{"type": "Slider"}, {"type": "ViewItemDisplay", "HideAtStart": false, "ShowAtStart": true}]},
  {"name": "Fx1", "active": false}, {"name": "Fx2", "active": false},
  {"name": "Bubble", "rect": {"size": [300, 200]}, "components": [{"type": "Image"}, {"type": "ViewItemDisplay"}]},
  {"name": "SuccessPlot", "components": [{"type": "PlotDialogueDisplay", "plots": [{"InList": ["Canvas/Bubble"]}]}]},
  {"name": "FailurePlot", "rect": {"size": [1920, 1080]}, "components": [{"type": "PlotDialogueDisplayCreater"}],
   "children": [{"name": "Txt1", "rect": {"size": [400, 200]}, "components": [{"type": "Image"}]}]},
  {"name": "Failure", "rect": {"size": [1920, 1080]}, "components": [{"type": "ViewDisplay"}, {"type": "FailureViewCtrl"}],
   "children": [{"name": "group_panel_fade", "children": [{"name": "Panel", "rect": {"size": [600, 400]},
     "components": [{"type": "Image"}]}]}]})";

// Collects launches from the outside by watching the sky node, so the schedule is tested without
// asking the manager when it launched. Time has to pass through Watch for this to work, since a
// bare Step notes nothing.
class SkyTest : public Level4Test {
  protected:
    // The seed is set before the load, so random draws made while the scene starts come from the
    // same fixed sequence as the later ones.
    bool LoadSky() {
        GetEngine().Rng().Seed(7);
        return Load(kSkyScene);
    }
    Lv4_2GameManager* Manager() { return Get<Lv4_2GameManager>("Canvas/Manager"); }
    // The scene names this node as xinHaoDan2Parent, so launched flares are looked for among its
    // children. The flare they are modelled on sits under Holder, which is inactive and outside
    // the sky.
    sea::Node* Sky() { return Find("Canvas/View/Sky"); }
    /// The flying flares launched so far, in launch order.
    std::vector<sea::Ref<sea::Node>> flares;
    // Grows together with flares, so launches[i] is the time at which flares[i] was first seen.
    // Entries stay after a flare is gone, which keeps both sizes equal to the total launched.
    std::vector<double> launches;
    /// Steps for `seconds`, noting every new flare in the sky with the time it appeared.
    void Watch(double seconds) {
        const double end = Now() + seconds;
        // The tolerance keeps rounding in the added times from costing one extra frame at the end.
        while (Now() < end - 1e-9) {
            Step();
            for (const auto& child : Sky()->Children()) {
                // Flares are told apart by node, so one that stays in the sky for many frames is
                // noted once. Two launches in the same frame are both noted, with the same time.
                if (std::find(flares.begin(), flares.end(), child.get()) != flares.end()) continue;
                flares.emplace_back(child.get());
                launches.push_back(Now());
            }
        }
    }
};

// Times after the tutorial flare is tapped (t = 0): Play2 starts at 2.5 s and launches one flare a
// second after each of its runs, every 2 s, up to the ninth; then Play3 launches pairs.
TEST_F(SkyTest, TheTutorialFlareWaitsForItsTapThenFlaresFlyOnScheduleUpToFifteen) {
    ASSERT_TRUE(LoadSky());
    Manager()->Step2();
    Watch(0.1);
    ASSERT_EQ(flares.size(), 1u);
    sea::Node* first = flares[0].Get();
    ASSERT_NE(first->GetComponent<seaside::XinHaoDanTeach>(), nullptr);
    // Brings the flare to about 1.65 s after Step2, when it should have stopped rising and hang
    // still with its gravity at 0.
    Watch(1.55);
    auto* body = first->GetComponent<sea::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GravityScale(), 0) << "the tutorial flare hovers";
    EXPECT_LT(body->Velocity().Length(), 0.02f);
    EXPECT_TRUE(Find("Canvas/Guide/Hand")->ActiveSelf()) << "with the hand on it";
    Watch(3.0);
    EXPECT_EQ(flares.size(), 1u) << "nothing more flies before the tap";

    Tap(sea::ScreenPoints::NodeCentre(*first));
    // Zero point for the schedule below. The tutorial flare's own launch came earlier, which is
    // why the loop over the times starts at index 1 and the leading 0 in expected is never
    // compared.
    const double tapped = Now();
    EXPECT_EQ(Manager()->clickTime, 1);
    // Long enough for the whole failing run: the sixteenth launch call at 27.5 s, the end of the
    // step at 30.5 s and the failure dialogue at 32.5 s.
    Watch(33.0);
    // Play2 gives the eight times from 3.5 to 17.5 s, which with the tutorial flare makes nine.
    // Play3 adds three pairs, half a second apart within a pair and 2 s from pair to pair, for 9 +
    // 6 = 15.
    const double expected[] = {0, 3.5, 5.5, 7.5, 9.5, 11.5, 13.5, 15.5, 17.5, 21.5, 22.0, 23.5, 24.0, 25.5, 26.0};
    ASSERT_EQ(launches.size(), std::size(expected)) << "fifteen flares at most";
    for (size_t i = 1; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i] - tapped, expected[i], 0.02) << "flare " << i + 1;
    EXPECT_LT(Sky()->ChildCount(), 5u) << "missed flares are gone once they have fallen out of sight";
    // The sixteenth launch (27.5 s) ends the step 3 s later, one tap being too few, and the failure
    // dialogue comes 2 s after that.
    EXPECT_FALSE(Find("Canvas/Fx1")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Counter")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(Get<seaside::PlotDialogueDisplayCreater>("Canvas/FailurePlot")->isPlaying);
}

// One case of the verdict: how many taps are given and whether they should win.
struct Outcome {
    int taps;
    bool success;
};

// SkyTest is an ordinary fixture, so the parameter comes in through WithParamInterface. Each case
// gets its own fixture object and so starts with empty flares and launches.
class SkyOutcomeTest : public SkyTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(SkyOutcomeTest, TenTapsWinAtOnceAndFewerLoseAfterTheLastFlare) {
    const Outcome o = GetParam();
    ASSERT_TRUE(LoadSky());
    Lv4_2GameManager* m = Manager();
    // Puts the view at its zoomed scale of 0.5 first, so that the success has a zoom to undo and
    // the later scale checks mean something.
    Get<seaside::ScaleController>("Canvas/View")->TestToZoom();
    m->Step2();
    Watch(0.5);
    m->Play2();  // launches are pending when the taps come
    // The taps are made as direct calls with no frame between them, so the verdict cannot depend
    // on flares being in reach.
    for (int k = 0; k < o.taps; ++k) m->ClickOneTime();
    Watch(0.3);
    // Ten taps fill the counter to 1.0 and nine leave it at 0.9.
    EXPECT_NEAR(Get<sea::Slider>("Canvas/Counter")->Value(), std::min(1.0f, float(o.taps) / 10), 0.001f);
    // Taken 0.3 s after the taps, so times counted from here lie 0.3 s later than times counted
    // from the tenth tap.
    const double decided = Now();
    if (o.success) {
        EXPECT_FALSE(Find("Canvas/Counter")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
        EXPECT_TRUE(Find("Canvas/Fx1")->ActiveSelf());
        EXPECT_TRUE(Find("Canvas/Fx2")->ActiveSelf());
        // Taps after the tenth do not move the success along.
        Watch(1.0);
        m->ClickOneTime();
        Watch(2.0);
        m->ClickOneTime();
        // This is 3.3 s after the tenth tap, just before the zoom back at 3.5 s. Had either extra
        // tap started the success again or hurried it, the scale or the later dialogue would be
        // off.
        EXPECT_NEAR(Find("Canvas/View")->LocalScale().x, 0.5f, 0.001f) << "still in the sky";
        // Waiting up to a fixed moment instead of for a fixed span keeps the frame rounding of
        // earlier waits from adding up. Here it is 4.0 s after the tenth tap, with the zoom under
        // way and the dialogue not yet begun.
        Watch(decided + 3.7 - Now());
        EXPECT_GT(Find("Canvas/View")->LocalScale().x, 0.5f) << "back to the ground at 3.5 s";
        EXPECT_EQ(Get<seaside::PlotDialogueDisplay>("Canvas/SuccessPlot")->currentIndex, -1);
        Watch(decided + 5.6 - Now());
        EXPECT_EQ(Get<seaside::PlotDialogueDisplay>("Canvas/SuccessPlot")->currentIndex, 0) << "the dialogue at 5.5 s";
        // Play2 was started just before the taps and would have launched its first flare after one
        // second, so by now more than the tutorial flare would be listed if the launches had
        // survived the win.
        EXPECT_EQ(flares.size(), 1u) << "the pending launches were cancelled";
        return;
    }
    // Fewer than ten: launch to the end (the sixteenth call), then 3 s, then the failure.
    while (m->currentIndex < Lv4_2GameManager::kMaxFlares) m->Shot();
    const double last = Now();
    // Looks at 2.9 s and again at 3.1 s after the last launch call, which pins the end of the step
    // to 3 s.
    Watch(2.9);
    EXPECT_TRUE(Find("Canvas/Counter")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
    Watch(0.2);
    EXPECT_FALSE(Find("Canvas/Counter")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
    m->ClickOneTime();  // a late tenth tap during the wait for the failure changes nothing
    EXPECT_FALSE(Find("Canvas/Fx1")->ActiveSelf());
    auto* plot = Get<seaside::PlotDialogueDisplayCreater>("Canvas/FailurePlot");
    // The dialogue is due at 3 + 2 = 5 s after the last call, so it is looked for at 4.9 s and at
    // 5.1 s.
    Watch(last + 4.9 - Now());
    EXPECT_FALSE(plot->isPlaying);
    Watch(0.2);
    ASSERT_TRUE(plot->isPlaying) << "the failure dialogue 2 s after the end";
    // Cleared so that the failure sound found below must have been played after the dialogue
    // began.
    ClearTrace();
    Watch(1.0);
    // The scene text gives FailurePlot no nextBtn, so this tap relies on one having been added by
    // the time the dialogue runs.
    Tap("Canvas/FailurePlot/nextBtn");
    Watch(1.5);
    EXPECT_TRUE(TraceHas("sound", "失败")) << "the failure view follows the dialogue";
    EXPECT_GT(Alpha("Canvas/Failure/group_panel_fade/Panel"), 0.5f);
}

// Ten and nine lie on the two sides of the winning count.
INSTANTIATE_TEST_SUITE_P(Taps, SkyOutcomeTest, ::testing::Values(Outcome{10, true}, Outcome{9, false}));

TEST_F(SkyTest, ATappedFlareBurstsOnceIntoAGlowAndIsGoneFourAndAHalfSecondsLater) {
    ASSERT_TRUE(LoadSky());
    Lv4_2GameManager* m = Manager();
    m->Step2();
    // Launches a second flare by hand, so the test has one that flies freely instead of hovering
    // for the tutorial.
    m->Shot();
    Watch(0.6);
    ASSERT_EQ(flares.size(), 2u);
    // Held as a Ref so that Alive can be asked after the node is destroyed, which a plain pointer
    // would not allow.
    sea::Ref<sea::Node> flare = flares[1];
    auto* body = flare->GetComponent<sea::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    const sea::Vec2 v = body->Velocity();
    const float facing = flare->Euler().z;
    // Cross product of the facing direction (cos, sin) with the velocity, which is 0 when the two
    // are parallel; 57.2958 turns degrees into radians. Facing 45 degrees with a velocity of (3,
    // 3) gives 0.707 * 3 - 0.707 * 3 = 0.
    EXPECT_NEAR(std::cos(facing / 57.2958f) * v.y - std::sin(facing / 57.2958f) * v.x, 0, 0.05f)
        << "it points along its arc";
    ClearTrace();
    Tap(sea::ScreenPoints::NodeCentre(*flare));
    const double tapped = Now();
    EXPECT_EQ(m->clickTime, 1);
    EXPECT_EQ(seatest::SoundCount(*this, "嘣"), 1);
    // Checked before another Step, because the flare has to stop taking taps with the tap itself
    // and not a frame later.
    EXPECT_FALSE(flare->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    Step();
    // The body is looked up again because the component is gone by now and the earlier pointer
    // must no longer be used.
    EXPECT_EQ(flare->GetComponent<sea::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(flare->Find("Burst")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Guide/Hand")->ActiveSelf()) << "the tutorial hand went away";
    const sea::Vec3 stays = flare->Position();
    Watch(0.2);
    EXPECT_FALSE(flare->Find("Pic")->ActiveSelf());
    EXPECT_EQ(flare->Position().y, stays.y) << "a burst flare stops where it was";
    Tap(sea::ScreenPoints::NodeCentre(*flare));  // nothing left to tap
    EXPECT_EQ(seatest::SoundCount(*this, "嘣"), 1);
    EXPECT_EQ(m->clickTime, 1);
    // The glow is followed from the tap: full by 1.05 s, still full at 2.95 s, gone by 3.55 s. The
    // node itself is there at 4.4 s and destroyed by 4.6 s.
    Watch(tapped + 1.05 - Now());
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*flare->Find("Glow")), 0.95f);
    Watch(tapped + 2.95 - Now());
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*flare->Find("Glow")), 0.95f) << "held for 2 s";
    Watch(tapped + 3.55 - Now());
    EXPECT_LT(sea::CanvasGroup::AlphaAt(*flare->Find("Glow")), 0.01f);
    Watch(tapped + 4.4 - Now());
    EXPECT_TRUE(flare.Alive());
    Watch(0.2);
    EXPECT_FALSE(flare.Alive());
}

}  // namespace
}  // namespace level4test
