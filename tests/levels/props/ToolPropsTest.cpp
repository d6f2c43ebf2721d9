// Scissors, the flip-book, the smoke and the hidden litter on the fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "helpers/BuiltSounds.h"
#include "helpers/CallProbe.h"
#include "levels/props/JianDaoCtrl.h"
#include "levels/props/JiaoMoCtrl.h"
#include "levels/props/YanHuoCtrl.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"

namespace propstest {
namespace {

using seatest::CallProbe;

// Samples both blades on every frame of three half-second snips, then checks the rest pose and the
// times of the snip sounds.
TEST_F(PropsTest, ScissorsSnipThreeTimesAndClose) {
    ASSERT_TRUE(Load(R"({"name": "Scissors", "rect": {"size": [200, 200]},
        "components": [{"type": "JianDaoCtrl", "item1": "Canvas/Scissors/Blade1", "item2": "Canvas/Scissors/Blade2"}],
        "children": [{"name": "Blade1", "rect": {"size": [200, 40]}}, {"name": "Blade2", "rect": {"size": [200, 40]}}]})"));
    ClearTrace();
    const double t0 = Now();
    Get<seaside::JianDaoCtrl>("Canvas/Scissors")->PlayAnim();
    // Each half second: the blades open to -30 / 30, then close to 14 / -14 before the next snip.
    struct Snip {
        // The open fields keep the widest angle seen in a half second, starting from 0; the closed
        // fields are overwritten each frame and so end up holding the last angle.
        float open1 = 0, open2 = 0, closed1 = 0, closed2 = 0;
    } snips[3];
    // Stopping just short of 1.5 s keeps the last sample inside the third snip, before the blades
    // go back to rest.
    while (Now() - t0 < 1.48) {
        Step();
        // Picks the half second the frame falls in: 0.74 s gives index 1. The cap at 2 keeps the
        // index inside the array should the last step reach 1.5 s.
        Snip& s = snips[std::min(2, int((Now() - t0) / 0.5))];
        s.open1 = std::min(s.open1, LocalZ("Canvas/Scissors/Blade1"));
        s.open2 = std::max(s.open2, LocalZ("Canvas/Scissors/Blade2"));
        s.closed1 = LocalZ("Canvas/Scissors/Blade1");
        s.closed2 = LocalZ("Canvas/Scissors/Blade2");
    }
    for (const Snip& s : snips) {
        EXPECT_NEAR(s.open1, -30, 0.5f);
        EXPECT_NEAR(s.open2, 30, 0.5f);
        EXPECT_NEAR(s.closed1, 14, 1.0f);
        EXPECT_NEAR(s.closed2, -14, 1.0f);
    }
    // Steps only the time still left until 1.75 s after the start, by when both blades must be
    // back at 0.
    StepSeconds(t0 + 1.75 - Now());
    EXPECT_NEAR(LocalZ("Canvas/Scissors/Blade1"), 0, 0.01f);
    EXPECT_NEAR(LocalZ("Canvas/Scissors/Blade2"), 0, 0.01f);
    const std::vector<double> sounds = seatest::SoundTimes(*this, "shua");
    ASSERT_EQ(sounds.size(), 3u);
    // The sounds are expected at 0, 0.5 and 1.0 s, one at the start of each snip.
    for (size_t i = 0; i < sounds.size(); ++i) EXPECT_NEAR(sounds[i] - t0, 0.5 * double(i), 0.02);
}

// Follows the pages through two starts, two timed flips and a stop, and checks that a book without
// pages schedules nothing.
TEST_F(PropsTest, TheFlipBookShowsOneFrameAtATimeUntilStopped) {
    ASSERT_TRUE(Load(R"({"name": "Book", "components": [{"type": "JiaoMoCtrl", "time": 0.1,
          "imageGOs": ["Canvas/F0", "Canvas/F1", "Canvas/F2"]}]},
        {"name": "F0"}, {"name": "F1"}, {"name": "F2"},
        {"name": "Empty", "components": [{"type": "JiaoMoCtrl"}]})"));
    // One digit per page, in page order, so "010" means that only the second page is active.
    auto shown = [this] {
        std::string s;
        for (const char* f : {"Canvas/F0", "Canvas/F1", "Canvas/F2"}) s += Find(f)->ActiveSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "000");
    auto* book = Get<seaside::JiaoMoCtrl>("Canvas/Book");
    // Each call moves on before it shows, so the first start lands on the second page rather than
    // the first.
    book->AnimPlay();
    EXPECT_EQ(shown(), "010");
    book->AnimPlay();  // a second start moves on one frame but runs one chain
    EXPECT_EQ(shown(), "001");
    // Just over one 0.1 s interval. One chain moves from the third page round to the first; two
    // chains would have moved twice and shown "010".
    StepSeconds(0.11);
    EXPECT_EQ(shown(), "100");
    StepSeconds(0.1);
    EXPECT_EQ(shown(), "010");
    book->AnimStop();
    // Five intervals pass. A chain still running would have moved five pages on, from "010" to
    // "100", so the unchanged result proves the stop.
    StepSeconds(0.5);
    EXPECT_EQ(shown(), "010");
    auto* empty = Get<seaside::JiaoMoCtrl>("Canvas/Empty");
    empty->AnimPlay();
    // With no pages to show, the call must not queue itself again.
    EXPECT_FALSE(GetEngine().IsInvoking(*empty, "AnimPlay"));
}

// Rubs the smoke on every frame although only some calls count, and measures the time from the
// first rub to the first finish message.
TEST_F(PropsTest, SmokeRubbedEveryFrameClearsAfterAboutASecondAndKeepsReporting) {
    ASSERT_TRUE(Load(R"({"name": "Smoke", "components": [{"type": "YanHuoCtrl",
          "effect": "Canvas/Smoke/Puff", "effect2": "Canvas/Smoke/Cloud",
          "finishMessage": {"TargetGO": "Canvas/Done"}, "finishMessage2": {"TargetGO": "Canvas/Done2", "MessageName": "Finish"}}],
        "children": [{"name": "Puff"}, {"name": "Cloud"}]},
        {"name": "Done", "components": [{"type": "CallProbe"}]},
        {"name": "Done2", "components": [{"type": "CallProbe"}]})"));
    StepSeconds(0.5);
    auto* smoke = Get<seaside::YanHuoCtrl>("Canvas/Smoke");
    sea::Engine& engine = GetEngine();
    double first = -1, cleared = -1;
    // The clearing time is read right after the rub in the same tick, so it is the time of the
    // frame whose rub sent the message. `Done` is given no message name and is called as "Play".
    const int rub = engine.AddSystem(sea::FramePhase::Tick, "rub", [&] {
        smoke->ValueAdd();
        if (first < 0) first = Now();
        if (cleared < 0 && CallProbe::Count("Done.Play") > 0) cleared = Now();
    });
    StepSeconds(1.5);
    ASSERT_GT(cleared, 0);
    // The tenth accepted call clears the smoke, so nine gaps lie between first and last. At about
    // 0.1 s each that is roughly 0.9 s, inside these bounds.
    EXPECT_GT(cleared - first, 0.85);
    EXPECT_LT(cleared - first, 1.1);
    EXPECT_FALSE(Find("Canvas/Smoke/Puff")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Smoke/Cloud")->ActiveSelf());
    EXPECT_GE(smoke->value, 1.0f);
    const int sent = CallProbe::Count("Done.Play");
    // Both messages go out together, so their counts must match.
    EXPECT_EQ(CallProbe::Count("Done2.Finish"), sent);
    StepSeconds(0.5);
    engine.RemoveSystem(rub);
    // Half a second leaves room for about five more accepted calls; asking for four allows for
    // frame rounding.
    EXPECT_GE(CallProbe::Count("Done.Play") - sent, 4) << "every accepted call after the tenth reports again";
}

// Moves the litter to another parent and back. The picture depends on the current parent compared
// with the first one, so returning hides it again.
TEST_F(PropsTest, LitterShowsOnlyAwayFromWhereItLay) {
    ASSERT_TRUE(Load(R"({"name": "Beach", "children": [
          {"name": "Can", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "HaiLaJiItem"}]}]},
        {"name": "Bag"})"));
    sea::Node* can = Find("Canvas/Beach/Can");
    auto* image = can->GetComponent<sea::UiImage>();
    EXPECT_FALSE(image->Enabled());
    can->SetParent(Find("Canvas/Bag"), true);
    Step();
    EXPECT_TRUE(image->Enabled());
    can->SetParent(Find("Canvas/Beach"), true);
    Step();
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
}  // namespace propstest
