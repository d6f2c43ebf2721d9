// The story panel on the fixed clock: bubbles one at a time behind taps on the full-screen next
// button, the half-second debounce, the automatic mode, a panel without bubbles, the layout by
// child names, and an end reported once while the level behind stays untouchable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "helpers/BuiltSounds.h"
#include "platform/core/Engine.h"
#include "platform/widgets/Button.h"
#include "story/PlotDialogueDisplayCreater.h"

namespace storytest {
namespace {

using seaside::DisplayAnimType;
using seaside::PlotDialogueDisplayCreater;
using seaside::ViewItemDisplay;

// A panel "Canvas/Panel" laid out from its children, its finMsg showing "Canvas/Receiver".
std::string Panel(const std::string& fields, const std::string& children) {
    // The receiver starts out hidden and is shown by finMsg, so its visibility tells a test
    // whether the message was sent. Extra fields are joined on with a comma only when there are
    // some, since an empty string would leave a stray comma in the JSON.
    return R"({"name": "Receiver", "rect": {"size": [10, 10]}, "components": [{"type": "ViewItemDisplay"}]},
        {"name": "Panel", "rect": {"size": [1920, 1080]}, "components": [{"type": "PlotDialogueDisplayCreater",
          "finMsg": {"TargetGO": "Canvas/Receiver", "MessageName": "Show"})" +
           (fields.empty() ? "" : ", " + fields) + R"(}], "children": [)" + children + "]}";
}

// Carries just an Image. The ViewItemDisplay that the tests later find on such a child is added by
// the panel when it sorts its children.
std::string Picture(const std::string& name, int x = 0) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [300, 200]}, "components": [{"type": "Image"}]})";
}

// The character stands 600 to the left; the three bubbles share the centre, as they are shown one
// at a time.
const std::string kThreeBubbles = Picture("Char1", -600) + ", " + Picture("Txt1") + ", " + Picture("Txt2") + ", " +
                                  Picture("Txt3");
const std::string kBackground = R"({"name": "BG1", "rect": {"size": [1920, 1080]}, "components": [{"type": "Image"}]})";

class CreaterTest : public StoryTest {
  protected:
    // Returns null when the scene does not load or has no panel, so callers assert on it first.
    // The listener adds to the list of ends but nothing here empties it: a test that loads several
    // panels clears it itself.
    PlotDialogueDisplayCreater* LoadPanel(const std::string& fields, const std::string& children) {
        if (!Load(Panel(fields, children))) return nullptr;
        auto* p = Get<PlotDialogueDisplayCreater>("Canvas/Panel");
        if (p) p->finEvent.AddListener([this] { ends.push_back(Now()); });
        return p;
    }
    void TapNext() { Tap("Canvas/Panel/nextBtn"); }
    // The game time of each reported end; its size is the number of ends.
    std::vector<double> ends;
};

// Plays the same three bubbles with and without a background. Checks sit about 0.05 seconds either
// side of a due time, which pins the delay down without depending on the exact frame.
TEST_F(CreaterTest, BubblesFollowTheTapsAndThePanelEndsHalfASecondAfterItsBackgroundsHide) {
    struct Case {
        bool background;
        double endAfterLastTap;  // the last bubble hides for 0.5 s, the backgrounds for another 0.5 s
    } cases[] = {{true, 1.0}, {false, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background ? "with a background" : "without backgrounds");
        ends.clear();
        levelClicks = 0;
        // With bgDisplay off the background stays hidden until Play, which the checks before and
        // after Play rely on.
        auto* p = LoadPanel(R"("bgDisplay": false)", (c.background ? kBackground + ", " : "") + kThreeBubbles);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bgs.size(), c.background ? 1u : 0u);
        if (c.background) {
            EXPECT_FALSE(Showing("Canvas/Panel/BG1"));
        }
        // Sounds made while loading must not enter the counts taken at the end.
        ClearTrace();
        p->Play();
        if (c.background) {
            EXPECT_TRUE(Showing("Canvas/Panel/BG1"));
        }
        EXPECT_TRUE(Showing("Canvas/Panel/Char1"));
        // The first bubble is due 0.4 seconds after Play: still absent at 0.35, there at 0.45.
        StepSeconds(0.35);
        EXPECT_FALSE(Showing("Canvas/Panel/Txt1")) << "the first bubble waits for the character";
        StepSeconds(0.1);
        EXPECT_TRUE(Showing("Canvas/Panel/Txt1"));
        StepSeconds(0.6);

        for (int bubble = 2; bubble <= 3; ++bubble) {
            const std::string shown = "Canvas/Panel/Txt" + std::to_string(bubble);
            TapNext();
            // The old bubble takes half a second to leave before the next one comes. At 0.45
            // seconds neither counts as showing, at 0.55 the new one does. The wait after that
            // puts 1.05 seconds between taps, well clear of the debounce.
            StepSeconds(0.45);
            EXPECT_FALSE(Showing("Canvas/Panel/Txt" + std::to_string(bubble - 1)));
            EXPECT_FALSE(Showing(shown));
            StepSeconds(0.1);
            EXPECT_TRUE(Showing(shown));
            StepSeconds(0.5);
        }
        EXPECT_EQ(levelClicks, 0) << "the panel takes the taps while it plays";
        TapNext();
        const double lastTap = Now();
        // With a background the end is due at 1.0, so this looks at 0.95 and the next step at
        // 1.05; without one at 0.45 and 0.55.
        StepSeconds(c.endAfterLastTap - 0.05);
        EXPECT_FALSE(Showing("Canvas/Panel/Txt3"));
        EXPECT_TRUE(ends.empty());
        StepSeconds(0.1);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0] - lastTap, c.endAfterLastTap, 0.02);
        EXPECT_TRUE(Showing("Canvas/Receiver")) << "finMsg was sent";
        EXPECT_FALSE(Showing("Canvas/Panel/Char1"));
        if (c.background) {
            EXPECT_FALSE(Showing("Canvas/Panel/BG1"));
        }
        // Three taps plus the advance of Play; the character's entrance and exit.
        EXPECT_EQ(seatest::SoundCount(*this, "dianji"), 4);
        EXPECT_EQ(seatest::SoundCount(*this, "daojuchuxian"), 2);
        StepSeconds(0.2);
        Tap("Canvas/Level");
        EXPECT_EQ(levelClicks, 1) << "once the panel has ended the level takes taps again";
    }
}

TEST_F(CreaterTest, AnAdvanceWithinHalfASecondOfTheLastIsIgnored) {
    auto* p = LoadPanel("", kThreeBubbles);
    ASSERT_NE(p, nullptr);
    p->Play();
    StepSeconds(1.0);
    // Drops the sound of the advance made by Play, so the count below covers the two taps alone.
    ClearTrace();
    TapNext();
    StepSeconds(0.3);
    TapNext();
    EXPECT_EQ(seatest::SoundCount(*this, "dianji"), 1);
    // The index counts the bubbles shown so far and moves when one appears, not on the tap: Txt2
    // is still on its way, so it is 1.
    EXPECT_EQ(p->index, 1);
    StepSeconds(0.3);
    EXPECT_TRUE(Showing("Canvas/Panel/Txt2"));
    EXPECT_FALSE(Showing("Canvas/Panel/Txt3"));
}

// A tap in the very frame in which the next bubble is due: that bubble shows first and the tap
// hides it, so exactly one bubble follows and none is skipped.
TEST_F(CreaterTest, ATapInTheFrameOfADueBubbleAdvancesByOne) {
    auto* p = LoadPanel("", kThreeBubbles);
    ASSERT_NE(p, nullptr);
    p->Play();
    StepSeconds(1.0);
    TapNext();
    sea::Engine& engine = GetEngine();
    bool tapped = false;
    // Stands in for a tap at an exact moment. It waits until half a second has passed since the
    // last accepted advance while ShowItem is still pending, which is the frame the bubble is due
    // in, and then advances once.
    const int system = engine.AddSystem(sea::FramePhase::PointerDispatch, "test tap", [&] {
        if (tapped || !engine.IsInvoking(*p, "ShowItem")) return;
        if (engine.Time().Time() - double(p->lastClickTime) < 0.5) return;
        tapped = true;
        p->ShowNextText();
    });
    StepSeconds(0.55);
    // The callback holds references to locals of this test, so it is removed before the assertion
    // below can return early.
    engine.RemoveSystem(system);
    ASSERT_TRUE(tapped);
    // Txt1 and the due Txt2 have both been shown; had the tap overtaken the bubble, the index
    // would still be 1.
    EXPECT_EQ(p->index, 2);
    EXPECT_FALSE(Showing("Canvas/Panel/Txt3"));
    StepSeconds(0.5);
    EXPECT_TRUE(Showing("Canvas/Panel/Txt3"));
    EXPECT_EQ(p->index, 3);
}

TEST_F(CreaterTest, AutomaticModeAdvancesEveryIntervalCountedFromPlay) {
    auto* p = LoadPanel(R"("isAutoPlay": true)", kThreeBubbles);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Find("Canvas/Panel/nextBtn")->ActiveSelf());
    ClearTrace();
    const double t0 = Now();
    p->Play();
    StepSeconds(5.3);
    const std::vector<double> advances = seatest::SoundTimes(*this, "dianji");
    // The first advance comes 0.4 seconds after Play, the others at multiples of 1.5 from Play
    // itself and not from the advance before. Three of them show the bubbles and the fourth ends
    // the panel.
    const double expected[] = {0.4, 1.5, 3.0, 4.5};
    ASSERT_EQ(advances.size(), std::size(expected));
    for (size_t i = 0; i < advances.size(); ++i) {
        // An advance may come a little late, on the next frame, but not early; the 0.001 only
        // absorbs rounding.
        EXPECT_GE(advances[i] - t0, expected[i] - 0.001) << "advance " << i;
        EXPECT_LE(advances[i] - t0, expected[i] + 0.04) << "advance " << i;
    }
    ASSERT_EQ(ends.size(), 1u);
    // The advance at 4.5 hides the last bubble for 0.5 seconds, and there is no background to wait
    // for.
    EXPECT_NEAR(ends[0] - t0, 5.0, 0.07);
}

TEST_F(CreaterTest, APanelWithoutBubblesShowsTheNextButtonAndEndsOnTheFirstTap) {
    auto* p = LoadPanel("", Picture("Char1"));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Showing("Canvas/Panel/nextBtn"));
    p->Play();
    EXPECT_TRUE(Showing("Canvas/Panel/nextBtn"));
    // Longer than the debounce, so the tap below counts, and long enough to show that the panel
    // does not end by itself.
    StepSeconds(0.8);
    EXPECT_TRUE(ends.empty());
    TapNext();
    // With neither a bubble nor a background to hide, the end follows within one frame.
    Step();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(p->isPlaying);
}

TEST_F(CreaterTest, TheEndIsReportedOnceAndTheNextPlayRunsAgain) {
    auto* p = LoadPanel("", Picture("Char1") + ", " + Picture("Txt1"));
    ASSERT_NE(p, nullptr);
    p->Play();
    StepSeconds(1.0);
    TapNext();
    StepSeconds(0.6);
    ASSERT_EQ(ends.size(), 1u);
    // Late advances (a second tap, the timer) after the end do nothing.
    p->ShowNextText();
    // Neither call may report a second end; the full second waited below would reveal a delayed
    // one.
    p->Stop();
    StepSeconds(1.0);
    EXPECT_EQ(ends.size(), 1u);
    p->Play();
    // Play starts again from the first bubble, although the previous round had moved the index on.
    EXPECT_EQ(p->index, 0);
    StepSeconds(1.0);
    EXPECT_TRUE(Showing("Canvas/Panel/Txt1"));
    TapNext();
    StepSeconds(0.6);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(CreaterTest, ChildrenAreSortedByTheirNamesAndTheNextButtonIsMadeOnTop) {
    // The names mix capital and small initials on purpose, and Text2 brings its own
    // ViewItemDisplay set to Fade. Other fits none of the groups.
    auto* p = LoadPanel("", Picture("Char1") + ", " + Picture("cat") + ", " + Picture("Txt1") + ", " +
                                Picture("tree") + ", " + kBackground + ", " + Picture("bg2") + ", " +
                                Picture("Other") + ", " + Picture("Cloud") + ", " +
                                R"({"name": "Text2", "components": [{"type": "ViewItemDisplay", "displayAnimType": "Fade"}]})");
    ASSERT_NE(p, nullptr);
    auto names = [](const std::vector<sea::Ref<sea::Node>>& nodes) {
        std::vector<std::string> out;
        // A dead reference becomes a question mark, so it fails the comparison instead of crashing
        // the test.
        for (const auto& n : nodes) out.push_back(n ? n->Name() : "?");
        return out;
    };
    EXPECT_EQ(names(p->characters), (std::vector<std::string>{"Char1", "cat", "Cloud"}));
    EXPECT_EQ(names(p->texts), (std::vector<std::string>{"Txt1", "tree", "Text2"}));
    EXPECT_EQ(names(p->bgs), (std::vector<std::string>{"BG1", "bg2"}));
    sea::Node* panel = Find("Canvas/Panel");
    ASSERT_NE(p->nextBtn.Get(), nullptr);
    // The last child lies over its siblings, which lets the button take taps anywhere on the
    // panel.
    EXPECT_EQ(&p->nextBtn->GetNode(), panel->Child(panel->ChildCount() - 1));
    EXPECT_EQ(p->nextBtn->GetNode().Name(), "nextBtn");
    EXPECT_EQ(Find("Canvas/Panel/Other")->GetComponent<ViewItemDisplay>(), nullptr);
    // Characters get Move, bubbles Scale and backgrounds Fade. Text2 keeps the Fade it came with,
    // so the panel does not overwrite a display that is already there.
    struct Expect {
        const char* path;
        DisplayAnimType type;
    } expect[] = {{"Canvas/Panel/Char1", DisplayAnimType::Move}, {"Canvas/Panel/Cloud", DisplayAnimType::Move},
                  {"Canvas/Panel/Txt1", DisplayAnimType::Scale}, {"Canvas/Panel/Text2", DisplayAnimType::Fade},
                  {"Canvas/Panel/bg2", DisplayAnimType::Fade},   {"Canvas/Panel/nextBtn", DisplayAnimType::FadeFast}};
    for (const Expect& e : expect) {
        SCOPED_TRACE(e.path);
        auto* d = Get<ViewItemDisplay>(e.path);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->displayAnimType, e.type);
        EXPECT_EQ(d->SoundDelayTime, -1) << "the panel plays its own sounds";
    }
    // A prefix also matches in small letters, as char does for Char, but the mixed form bG does
    // not match BG.
    EXPECT_TRUE(PlotDialogueDisplayCreater::StartWith("char", {"Char"}));
    EXPECT_FALSE(PlotDialogueDisplayCreater::StartWith("bG", {"BG"}));
}

}  // namespace
}  // namespace storytest
