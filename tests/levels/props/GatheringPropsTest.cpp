// The gathering props on the fixed clock: the rake's scrape, the tongs' and the net's snap and its
// stop, the bubbles' pattern and its repeat, and the two-part task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "helpers/BuiltSounds.h"
#include "levels/props/PaZiCtrl.h"
#include "levels/props/PaoCreater.h"
#include "levels/props/QianCtrl.h"
#include "levels/props/ShuiCaoCtrl.h"
#include "levels/props/WangCtrl.h"
#include "ui/UIInteractiveManager.h"

namespace propstest {
namespace {

// Runs the small hand-tool animations, the bubble source and the two-part task, and reads their
// angles, child counts and indices at chosen moments. The tongs, net and rake share this one
// scene, while the other two tests load their own. Loose tolerances are used where a tool is
// caught at a turning point, since a frame may fall just beside it, and tight ones where it has
// come to rest. Several tests start, stop or report something a second time to show what becomes
// of the run before.
const char* kTongs = R"({"name": "Tongs", "rect": {"size": [100, 100]},
    "components": [{"type": "QianCtrl", "n0": "Canvas/Tongs/J0", "n1": "Canvas/Tongs/J1", "time": 0.2}],
    "children": [{"name": "J0", "rect": {"size": [20, 80]}}, {"name": "J1", "rect": {"size": [20, 80]}}]},
  {"name": "Net", "rect": {"size": [100, 100]}, "components": [{"type": "WangCtrl", "n0": "Canvas/Net/Bag"}],
    "children": [{"name": "Bag", "rect": {"size": [80, 80]}}]},
  {"name": "Rake", "rect": {"size": [100, 100]}, "components": [{"type": "PaZiCtrl"}]})";

TEST_F(PropsTest, TheTongsSnapOpenThenShutAndAStopDropsTheRest) {
    ASSERT_TRUE(Load(kTongs));
    auto* tongs = Get<seaside::QianCtrl>("Canvas/Tongs");
    tongs->AnimPlay();
    // The opening half takes the scene's time of 0.2 s, and the jaws turn in opposite directions.
    StepSeconds(0.2);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J0"), 20, 0.5);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J1"), -20, 0.5);
    // At 0.45 s the jaws rest at -9 and 9, past the 0 they started from, so a finished snap can be
    // told from a stopped one.
    StepSeconds(0.25);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J0"), -9, 1e-3);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J1"), 9, 1e-3);

    // A stop in the first half: both jaws to 0, and the closing half never comes.
    tongs->AnimStop();
    StepSeconds(0.3);
    tongs->AnimPlay();
    // Half of the opening, so the stop below comes while the closing half is still to follow.
    StepSeconds(0.1);
    tongs->AnimStop();
    // Longer than a whole snap. Had the closing half survived the stop, the jaws would now be at
    // -9 and 9 instead of 0.
    StepSeconds(0.6);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J0"), 0, 1e-3);
    EXPECT_NEAR(LocalZ("Canvas/Tongs/J1"), 0, 1e-3);
}

TEST_F(PropsTest, TheNetScoopsAndSettles) {
    ASSERT_TRUE(Load(kTongs));
    auto* net = Get<seaside::WangCtrl>("Canvas/Net");
    net->AnimPlay();
    // The net opens to 20 in 0.1 s and has settled at -9 by 0.25 s. The scene sets no time for it,
    // so these are its own timings.
    StepSeconds(0.1);
    EXPECT_NEAR(LocalZ("Canvas/Net/Bag"), 20, 0.5);
    StepSeconds(0.15);
    EXPECT_NEAR(LocalZ("Canvas/Net/Bag"), -9, 1e-3);
    net->AnimPlay();
    // Stops the second scoop about halfway through its opening, before the settling half has
    // begun. A dropped half leaves the bag at 0, and a surviving one would take it to -9.
    StepSeconds(0.05);
    net->AnimStop();
    StepSeconds(0.5);
    EXPECT_NEAR(LocalZ("Canvas/Net/Bag"), 0, 1e-3) << "the second half was dropped";
}

TEST_F(PropsTest, TheRakeScrapesTwiceAndARestartBeginsAgain) {
    ASSERT_TRUE(Load(kTongs));
    auto* rake = Get<seaside::PaZiCtrl>("Canvas/Rake");
    rake->PlayAnim();
    // Frame by frame: up to 30 and back to 0, twice, in half a second (a 60 Hz frame lands up to
    // 4 degrees short of a turning point).
    std::vector<int> turns;  // +1 on reaching 30, -1 on coming back to 0
    // 36 frames at 60 Hz are 0.6 s, a little more than the half-second scrape.
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        const float z = LocalZ("Canvas/Rake");
        // The scrape covers 30 degrees in about 0.125 s, or 4 degrees a frame, so the highest
        // frame may read only 26 and the lowest 4. Limits of 25 and 5 catch both. Asking for the
        // opposite turn before noting a new one keeps neighbouring frames from counting twice and
        // the starting 0 from counting at all.
        if (z > 25.0f && (turns.empty() || turns.back() < 0)) turns.push_back(1);
        if (z < 5.0f && !turns.empty() && turns.back() > 0) turns.push_back(-1);
    }
    EXPECT_EQ(turns, (std::vector<int>{1, -1, 1, -1}));
    rake->PlayAnim();
    // Interrupts the scrape on its first way up, so the restart comes at an angle other than 0.
    StepSeconds(0.06);
    rake->PlayAnim();  // the running scrape is dropped, not doubled
    // Just the length of one scrape after the restart. A scrape begun from the wrong angle, or two
    // running together, would not leave the rake exactly at 0.
    StepSeconds(0.5);
    EXPECT_NEAR(LocalZ("Canvas/Rake"), 0, 1e-3);
}

TEST_F(PropsTest, BubblesRiseFromEachExportAfterItsDelayAndThePatternRepeats) {
    // The template is written before the load because the pool names it in its scene text.
    WriteContent("templates/Test/Bubble.json",
                 R"({"nodes": [{"name": "Bubble", "rect": {"size": [30, 30]}}]})");
    struct Case {
        const char* delays;
        int logged;
    };
    // The second list has eight delays for four exports, so its last four have nowhere to go. The
    // bubbles expected are the same for both lists, and only the warning differs.
    for (const Case c : {Case{"[0, 1, 2, 3]", 0}, Case{"[0, 1, 2, 3, 4, 5, 6, 7]", 1}}) {
        SCOPED_TRACE(c.delays);
        // Cleared for each case, so the warning count covers this load and this run only.
        Logs().Clear();
        ASSERT_TRUE(Load(std::string(R"({"name": "Pool", "rect": {"size": [10, 10]},
            "components": [{"type": "PaoCreater", "bubbleTemplate": "Test/Bubble",
              "exports": ["Canvas/Pool/E0", "Canvas/Pool/E1", "Canvas/Pool/E2", "Canvas/Pool/E3"], "delayTimes": )") +
                         c.delays + R"(}],
            "children": [{"name": "E0"}, {"name": "E1"}, {"name": "E2"}, {"name": "E3"}]})"));
        // Counts the children under each export. Bubbles are not taken away during the test, so
        // the numbers are running totals.
        auto bubbles = [this] {
            std::vector<int> n;
            for (int i = 0; i < 4; ++i)
                n.push_back(int(Find("Canvas/Pool/E" + std::to_string(i))->ChildCount()));
            return n;
        };
        Get<seaside::PaoCreater>("Canvas/Pool")->Create();
        StepSeconds(0.05);
        EXPECT_EQ(bubbles(), (std::vector<int>{1, 0, 0, 0}));
        // Looks 0.05 s after each delay that matters: at 1.05 s the second export has its bubble,
        // and at 3.05 s the fourth does too.
        StepSeconds(1.0);
        EXPECT_EQ(bubbles(), (std::vector<int>{1, 1, 0, 0}));
        StepSeconds(2.0);
        EXPECT_EQ(bubbles(), (std::vector<int>{1, 1, 1, 1}));
        StepSeconds(3.0);  // 6.05 s: the pattern starts again
        // The first export has its second bubble by 6.05 s with the long list as well, although
        // that list goes up to 7 s, so the surplus delays do not hold the repeat back.
        EXPECT_EQ(bubbles(), (std::vector<int>{2, 1, 1, 1}));
        int warnings = 0;
        // Adds 1 for each line that holds the text. With the long list the total must stay 1 even
        // though the pattern has started again.
        for (const auto& line : Logs().Lines()) warnings += line.find("have no export") != std::string::npos;
        EXPECT_EQ(warnings, c.logged) << "extra delays are left out, once said";
    }
}

TEST_F(PropsTest, TheTwoPartTaskEndsWhenBothPartsAreDone) {
    // Flow has three items so that it can move on twice, from index 0 to 1 and then to 2. Buttons
    // has one, so a single advance finishes it. The DragItem field here names the Flow node.
    ASSERT_TRUE(Load(R"(
        {"name": "Buttons", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": true}],
         "children": [{"name": "S", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "Flow", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": true}],
         "children": [{"name": "A", "components": [{"type": "UIInteractiveTriggerItem"}]},
                      {"name": "B", "components": [{"type": "UIInteractiveTriggerItem"}]},
                      {"name": "C", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "Weed", "components": [{"type": "ShuiCaoCtrl", "BtnManager": "Canvas/Buttons",
                                         "DragItem": "Canvas/Flow"}]})"));
    auto* task = Get<seaside::ShuiCaoCtrl>("Canvas/Weed");
    auto* flow = Get<seaside::UIInteractiveManager>("Canvas/Flow");
    ClearTrace();
    // The second part is reported first, which shows that the order of the parts does not matter.
    task->Finish2();
    EXPECT_EQ(flow->currentIndex, 0) << "one part is not the task";
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 0);
    task->Finish1();
    EXPECT_EQ(flow->currentIndex, 1);
    // Finishing the task moves both managers along, the button one to its end and the flow one by
    // a single item.
    EXPECT_TRUE(Get<seaside::UIInteractiveManager>("Canvas/Buttons")->isFinish);
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 1);
    task->Finish1();  // a part reported again does it all again
    EXPECT_EQ(flow->currentIndex, 2);
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 2);
}

}  // namespace
}  // namespace propstest
