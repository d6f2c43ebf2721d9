// The level's own components on a fixed clock: the surf, the sand pile and its tools, the
// shaping progress bar and the little sister's dance.
#include <gtest/gtest.h>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "levels/level1/ItemPenshuiCtrl.h"
#include "levels/level1/ItemTongCtrl.h"
#include "levels/level1/Lv1BG.h"
#include "levels/level1/Lv1MeiMeiVictory.h"
#include "levels/level1/ShaChangeCtrl.h"
#include "levels/level1/ShaCtrl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "ui/ViewItemDisplay.h"

namespace {

using namespace seaside;

// Each test loads its own scene, calls the components directly or by message, and then steps the
// clock far enough for sliders, fades and tweens to settle before reading them.
class Level1PartsTest : public seatest::HeadlessFixture {
  protected:
    // The sounds and the star template are put in place before the scene that uses them is loaded.
    // An ASSERT in this void helper returns from Load alone, so after a failed load the calling
    // test still runs on. The closing Step gives the new components one frame before a test
    // touches them.
    void Load(const std::string& nodes, const std::string& roots = "") {
        ASSERT_TRUE(seatest::UseSounds(*this, {"xiaochenggong", "倒沙", "淋浴水声", "hailang", "笑声", "按钮弹出"}));
        WriteContent("templates/Particle/Star.json", R"({"nodes": [{"name": "Star", "rect": {"size": [10, 10]}}]})");
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(nodes, roots)));
        Step();
    }
    // Log events keep their line under "text" and other kinds their name under "name", hence the
    // switch of key. The match is on the whole string, and the count covers everything still in
    // the trace, so a test that wants a fresh count calls ClearTrace first.
    int Count(const std::string& kind, const std::string& name) const {
        int n = 0;
        for (const auto& e : TraceEvents(kind)) n += e.value(kind == "log" ? "text" : "name", "") == name;
        return n;
    }
    // The node found is dereferenced unchecked, so the path must exist.
    float Alpha(const std::string& path) const { return sea::CanvasGroup::AlphaAt(*Find(path)); }
};

// A pile with four stage pictures and a slider in its display; buckets for stages 0 and 4.
const char* const kPile = R"(
  {"name": "Pile", "rect": {"size": [700, 360]},
   "components": [{"type": "ShaCtrl", "displays": ["Canvas/Pile/S0", "Canvas/Pile/S1", "Canvas/Pile/S2", "Canvas/Pile/S3"],
                   "slider": "Canvas/Bar/Slider", "sliderView": "Canvas/Bar"}],
   "children": [{"name": "S0", "rect": {"size": [10, 10]}}, {"name": "S1", "rect": {"size": [10, 10]}},
                {"name": "S2", "rect": {"size": [10, 10]}}, {"name": "S3", "rect": {"size": [10, 10]}}]},
  {"name": "Bar", "rect": {"pos": [0, 300], "size": [500, 60]}, "components": [{"type": "ViewItemDisplay"}],
   "children": [{"name": "Slider", "rect": {"size": [500, 60]}, "components": [{"type": "Slider"}]}]},
  {"name": "Tong", "rect": {"pos": [600, 0], "size": [200, 200]},
   "components": [{"type": "ItemTongCtrl", "sha1": "Canvas/Tong/Body/Sand", "sha2": "Canvas/Tong/Body/Grains",
                   "displayParent": "Canvas/Tong/Body", "shaCtrl": "Canvas/Pile", "index": 0}],
   "children": [{"name": "Body", "rect": {"size": [200, 200]},
                 "children": [{"name": "Sand", "rect": {"size": [10, 10]}}, {"name": "Grains", "rect": {"size": [10, 10]}}]}]},
  {"name": "Stray", "rect": {"size": [10, 10]}, "components": [{"type": "ItemTongCtrl", "shaCtrl": "Canvas/Pile", "index": 4}]},
  {"name": "Spray", "rect": {"size": [10, 10]}, "components": [{"type": "ItemPenshuiCtrl", "shaCtrl": "Canvas/Pile"}]})";

// Each pour adds 0.1 to the value of its stage, and the same value drives the slider and the alpha
// of the stage's picture. The stages run in order because each completion is also expected to hide
// the picture before it.
TEST_F(Level1PartsTest, TenPoursFillAStageAndTheEleventhCompletesItAgain) {
    Load(kPile);
    auto* pile = Get<ShaCtrl>("Canvas/Pile");
    auto* bar = Get<ViewItemDisplay>("Canvas/Bar");
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string add = "DisplayValue" + std::to_string(stage) + "Add";
        const std::string me = "Canvas/Pile/S" + std::to_string(stage);
        EXPECT_EQ(Alpha(me), 0.0f);
        // Sound counts start again for each stage; without this, stage 1 would also count the two
        // completions of stage 0.
        ClearTrace();
        sea::SendMessage(pile->GetNode(), add);
        StepSeconds(0.15);
        EXPECT_TRUE(bar->isShowing()) << "the first pour shows the bar";
        EXPECT_NEAR(Get<sea::Slider>("Canvas/Bar/Slider")->Value(), 0.1f, 1e-6f);
        // With the first pour these make nine, so the value is 9 x 0.1 = 0.9, which the alpha
        // below shows, and no completion sound has played.
        for (int i = 0; i < 8; ++i) sea::SendMessage(pile->GetNode(), add);
        StepSeconds(0.15);
        EXPECT_EQ(Count("sound", "xiaochenggong"), 0) << "nine pours are not enough";
        EXPECT_NEAR(Alpha(me), 0.9f, 1e-5f);
        sea::SendMessage(pile->GetNode(), add);  // the tenth: binary32 0.1 ten times reaches 1
        StepSeconds(1.0);  // the bar's hide waits for its show to end
        EXPECT_EQ(Count("sound", "xiaochenggong"), 1);
        EXPECT_FALSE(bar->isShowing());
        EXPECT_EQ(Alpha(me), 1.0f);
        // Stage 0 has no picture before it, and Alpha would dereference a missing node for "S-1".
        if (stage > 0) {
            EXPECT_EQ(Alpha("Canvas/Pile/S" + std::to_string(stage - 1)), 0.0f) << "the new stage replaces the last";
        }
        // The value goes from 1 to about 1.1, which still counts as complete, so the sound plays a
        // second time since ClearTrace.
        sea::SendMessage(pile->GetNode(), add);
        StepSeconds(1.0);
        EXPECT_EQ(Count("sound", "xiaochenggong"), 2) << "no upper clamp: the eleventh completes again";
    }
    // Eleven pours of 0.1 on the last stage, kept unclamped.
    EXPECT_NEAR(pile->displayValue3, 1.1f, 1e-5f);
}

// Pouring and tipping follow different rules: every InTrigger adds sand and plays its sound, while
// the log line and the tilt come just on the first one after the bucket was out.
TEST_F(Level1PartsTest, ABucketPoursOnEveryReportButTipsOnce) {
    Load(kPile);
    auto* tong = Get<ItemTongCtrl>("Canvas/Tong");
    tong->OutTrigger();  // never in: nothing
    EXPECT_EQ(Count("log", "Out Trigger"), 0);
    // Four reports with no OutTrigger between them give 4 x 0.1 = 0.4 and four sounds, but a
    // single "In Trigger" line and one tilt to 90 degrees.
    for (int i = 0; i < 4; ++i) tong->InTrigger();
    StepSeconds(0.6);
    EXPECT_NEAR(Get<ShaCtrl>("Canvas/Pile")->displayValue0, 0.4f, 1e-6f);
    EXPECT_EQ(Count("sound", "倒沙"), 4);
    EXPECT_EQ(Count("log", "In Trigger"), 1);
    EXPECT_NEAR(Find("Canvas/Tong/Body")->LocalEuler().z, 90.0f, 0.01f);
    EXPECT_EQ(Alpha("Canvas/Tong/Body/Sand"), 0.0f);
    // Leaving turns the bucket upright again and lets the next InTrigger tip it, but does not
    // bring the sand picture back.
    tong->OutTrigger();
    StepSeconds(0.6);
    EXPECT_NEAR(Find("Canvas/Tong/Body")->LocalEuler().z, 0.0f, 0.01f);
    EXPECT_EQ(Alpha("Canvas/Tong/Body/Sand"), 0.0f) << "poured sand stays gone";
    // The trace was not cleared, so the second tip brings the log count to 2.
    tong->InTrigger();
    StepSeconds(0.6);
    EXPECT_EQ(Count("log", "In Trigger"), 2);
    EXPECT_NEAR(Find("Canvas/Tong/Body")->LocalEuler().z, 90.0f, 0.01f);

    // A bucket for a stage the pile does not have pours into nothing, quietly.
    Logs().Clear();
    // Stray has index 4 while the pile takes stages 0 to 3. It also leaves its sand pictures and
    // displayParent unset, so this call has to get by without them.
    Get<ItemTongCtrl>("Canvas/Stray")->InTrigger();
    EXPECT_FALSE(Logs().Contains("DisplayValue4Add"));
}

// The test starts the shower sound itself, so OutTrigger must stop it without an earlier
// InTrigger. This differs from the bucket, whose OutTrigger does nothing until it has been in.
TEST_F(Level1PartsTest, LeavingThePileStopsTheShowerEvenIfTheSprayerNeverCame) {
    Load(kPile);
    sea::AudioSystem::Instance().Play("淋浴水声", 0, 1);
    EXPECT_TRUE(sea::AudioSystem::Instance().IsPlaying("淋浴水声"));
    auto* spray = Get<ItemPenshuiCtrl>("Canvas/Spray");
    spray->OutTrigger();
    EXPECT_FALSE(sea::AudioSystem::Instance().IsPlaying("淋浴水声"));
    // Being in already does not block a second report: two calls add 0.1 each to displayValue3,
    // the value of the last stage.
    spray->InTrigger();
    spray->InTrigger();
    EXPECT_NEAR(Get<ShaCtrl>("Canvas/Pile")->displayValue3, 0.2f, 1e-6f);
    EXPECT_TRUE(spray->isInTrigger);
}

TEST_F(Level1PartsTest, TheShapingBarShowsAtTenPercentAndNeverGoesBack) {
    Load(R"({"name": "Pic", "rect": {"size": [10, 10]}, "components": [{"type": "ImageChange"},
              {"type": "ShaChangeCtrl", "slider": "Canvas/Bar/Slider", "sliderView": "Canvas/Bar"}]},
            {"name": "Bar", "rect": {"pos": [0, 300], "size": [500, 60]}, "components": [{"type": "ViewItemDisplay"}],
             "children": [{"name": "Slider", "rect": {"size": [500, 60]}, "components": [{"type": "Slider"}]}]})");
    auto* ctrl = Get<ShaChangeCtrl>("Canvas/Pic");
    auto* slider = Get<sea::Slider>("Canvas/Bar/Slider");
    auto* bar = Get<ViewItemDisplay>("Canvas/Bar");
    // An input of 0.05 is shown as 0.1 on the slider, and this first report also brings up the
    // bar.
    ctrl->OnValueChange(0.05f);
    StepSeconds(0.6);
    EXPECT_TRUE(bar->isShowing());
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-5f);
    ctrl->OnValueChange(0.3f);
    StepSeconds(0.6);
    // A lower value after 0.3 is ignored. The 0.6 s waits before and after let the slider settle,
    // so the 0.3 read below is a resting value and not one passed on the way.
    ctrl->OnValueChange(0.2f);
    StepSeconds(0.6);
    EXPECT_NEAR(slider->Value(), 0.3f, 1e-5f);
    ctrl->OnValueChange(1.0f);
    // The two waits of 0.3 s lie on either side of the 0.5 s hide delay: the bar is still up at
    // 0.3 s and gone at 0.6 s.
    StepSeconds(0.3);
    EXPECT_TRUE(bar->isShowing());
    StepSeconds(0.3);
    EXPECT_NEAR(slider->Value(), 1.0f, 1e-5f);
    EXPECT_FALSE(bar->isShowing()) << "hidden 0.5 s after the completion";
}

// MeiMei has three spots and both arms, and starts where P0 is. Lonely has one arm and no posList,
// for the case without positions.
const char* const kDance = R"(
  {"name": "Spots", "rect": {"size": [10, 10]}, "children": [
     {"name": "P0", "rect": {"pos": [-300, 0], "size": [10, 10]}}, {"name": "P1", "rect": {"pos": [0, 100], "size": [10, 10]}},
     {"name": "P2", "rect": {"pos": [300, 0], "size": [10, 10]}}]},
  {"name": "MeiMei", "rect": {"pos": [-300, 0], "size": [100, 200]},
   "components": [{"type": "Lv1MeiMeiVictory", "posList": ["Canvas/Spots/P0", "Canvas/Spots/P1", "Canvas/Spots/P2"],
                   "armLeft": "Canvas/MeiMei/ArmL", "armRight": "Canvas/MeiMei/ArmR", "power": 1, "duration": 1}],
   "children": [{"name": "ArmL", "rect": {"size": [20, 60]}}, {"name": "ArmR", "rect": {"size": [20, 60]}}]},
  {"name": "Lonely", "rect": {"size": [100, 200]},
   "components": [{"type": "Lv1MeiMeiVictory", "armLeft": "Canvas/Lonely/ArmL"}],
   "children": [{"name": "ArmL", "rect": {"size": [20, 60]}}]})";

TEST_F(Level1PartsTest, TheSisterDancesRoundThePositionsWithAStarAtEachAndHerArmsNeverPileUp) {
    Load(kDance, R"({"name": "ParticleManager", "components": [{"type": "ParticleManager", "canvas": "Canvas",
                                                                  "particleArray": ["Particle/Star"]}]})");
    // The pointer is kept because the dance moves her under the spots, after which the path
    // "Canvas/MeiMei" no longer leads to her.
    auto* sister = Get<Lv1MeiMeiVictory>("Canvas/MeiMei");
    sister->Play();
    // The index right after Play is the first entry, and nine waits of 1 s add nine more, so the
    // ten entries run three times round the three spots and end on 0.
    std::vector<int> visited{sister->index};
    for (int jump = 1; jump < 10; ++jump) {
        StepSeconds(1.0);
        visited.push_back(sister->index);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(sister->GetNode().Parent()->Name(), "P0");
    EXPECT_EQ(Count("log", "don't have particle :Star"), 0);
    // Searching the whole canvas finds both dancers, so moving her from parent to parent has
    // neither lost nor doubled her.
    EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<seaside::Lv1MeiMeiVictory>().size(), 2u);
    int stars = 0;
    // rfind with position 0 is a prefix test, so a burst counts even if its name has a suffix. No
    // node of the scene itself directly under the canvas begins with "Star".
    for (auto& c : Find("Canvas")->Children()) stars += c->Name().rfind("Star", 0) == 0;
    EXPECT_GE(stars, 3) << "a burst at each landing place (each lives 10 s)";
    EXPECT_EQ(sister->ShakeTweens(), 2);
    // After three full rounds the tweens on one arm stay within a fixed bound; swings added afresh
    // each round without replacing the old ones would keep growing.
    EXPECT_LE(sea::TweenManager::Instance().CountByTarget(sister->armLeft->GetHandle()), 8u)
        << "restarting the round replaces the swing";
    EXPECT_EQ(Count("sound", "笑声"), 1);

    // Without positions she only waves; nothing hangs.
    auto* lonely = Get<Lv1MeiMeiVictory>("Canvas/Lonely");
    // One swing is expected here against two for MeiMei, since just the left arm is set.
    lonely->Play();
    StepSeconds(0.5);
    EXPECT_EQ(lonely->ShakeTweens(), 1);
    EXPECT_TRUE(Logs().Contains("posList is empty"));
}

TEST_F(Level1PartsTest, TheWavesRollInTurnAndEveryStartSoundsTheSurf) {
    Load(R"({"name": "From", "rect": {"pos": [0, 200], "size": [10, 10]}},
            {"name": "To", "rect": {"pos": [0, 0], "size": [10, 10]}},
            {"name": "W1", "rect": {"size": [100, 10]}}, {"name": "W2", "rect": {"size": [100, 10]}},
            {"name": "BG", "components": [{"type": "Lv1BG", "wave1": "Canvas/W1", "wave2": "Canvas/W2",
                                           "waveStartPos": "Canvas/From", "waveEndPos": "Canvas/To"}]})");
    std::vector<double> starts;
    // Starting below zero lets a sound at time 0 count as a start.
    double last = -1;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        // The whole trace is read again every frame, so an event is taken just when it is later
        // than the last one noted; otherwise each start would be added once per frame.
        for (const auto& e : TraceEvents("sound"))
            if (e.value("name", "") == "hailang" && e.value("t", 0.0) > last) {
                last = e.value("t", 0.0);
                starts.push_back(last);
            }
        Step();
    }
    // This must stop the test on failure, since starts[0] to starts[4] are read next.
    ASSERT_GE(starts.size(), 5u) << testing::PrintToString(starts);
    const double t0 = starts[0];
    // Times are relative to the first start. The gaps alternate between 3 and 3.25 s, so wave 1
    // starts at 0, 6.25 and 12.5 and wave 2 at 3 and 9.25.
    const double expected[] = {0, 3, 6.25, 9.25, 12.5};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(starts[i] - t0, expected[i], 0.05) << i;
    EXPECT_NEAR(Alpha("Canvas/W1"), 1.0f, 0.05f) << "wave 1 has faded in on its third run";
}

}  // namespace
