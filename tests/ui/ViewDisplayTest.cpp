/*
 * Checks how a ViewDisplay panel shows and hides its groups of items, mostly by timing. Helpers
 * build the panel's JSON, Load puts it on a canvas and records the game time of each finish
 * callback, and FirstChange steps frames while noting when each item leaves its resting value. The
 * expected times follow from two figures: items of a group start 0.25 s apart, and a scale or fade
 * lasts 0.7 s. Later tests cover group names, empty groups, missing tweens, interruption, the
 * instant forms and the UIView and ViewController entry points.
 */
#include <cmath>
#include <map>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultUIAnim.h"
#include "ui/UIView.h"
#include "ui/ViewController.h"
#include "ui/ViewDisplay.h"

namespace uitest {
namespace {

using seaside::ViewDisplay;

// Gives n sibling nodes named prefix0, prefix1 and so on, as a JSON list body; n = 0 gives an
// empty string, which still makes a valid empty children list.
std::string Items(const std::string& prefix, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += std::string(i ? ", " : "") + R"({"name": ")" + prefix + std::to_string(i) +
               R"(", "rect": {"size": [100, 100]}})";
    return out;
}

// The panel starts away from the centre, at (300, 200), so that a test can see the display move
// it. Empty fields leave out the comma as well, keeping the JSON valid.
std::string Panel(const std::string& fields, const std::string& children) {
    return R"({"name": "Panel", "rect": {"pos": [300, 200], "size": [1920, 1080]},
               "components": [{"type": "ViewDisplay")" +
           (fields.empty() ? "" : ", " + fields) + R"(}], "children": [)" + children + "]}";
}

// Two groups: "group_a" scales its three items in, "group_bfade" fades its two.
std::string TwoGroups(const std::string& fields) {
    return Panel(fields, R"({"name": "group_a", "children": [)" + Items("A", 3) + R"(]},
                           {"name": "group_bfade", "children": [)" +
                             Items("B", 2) + "]}");
}

class ViewDisplayTest : public UiFixture {
  protected:
    ViewDisplay* Load(const std::string& panel) {
        if (!LoadCanvas(panel)) return nullptr;
        auto* d = Get<ViewDisplay>("Canvas/Panel");
        // The callback appends to the fixture's list, which outlives a single load; a test that
        // loads or plays more than once has to clear it or count on.
        if (d) d->finishDelegate.push_back([this] { finishedAt.push_back(Now()); });
        return d;
    }
    sea::Node* N(const std::string& path) { return Find("Canvas/Panel/" + path); }
    // The item JSON lists no CanvasGroup, so this relies on one having been added while the panel
    // was loaded.
    float Alpha(const std::string& path) { return N(path)->GetComponent<sea::CanvasGroup>()->Alpha(); }

    // Steps until `seconds` passed, noting for each item path when `moved` first held.
    std::map<std::string, double> FirstChange(double seconds,
                                              const std::map<std::string, std::function<bool()>>& moved) {
        std::map<std::string, double> at;
        const double t0 = Now();
        // Changes are seen after a whole frame has been stepped, so a reading can trail the real
        // start by a frame; this is why the tests allow two. The loop runs for the full time even
        // once each item has moved, which lets the animations settle for the checks that follow.
        while (Now() - t0 < seconds) {
            Step();
            // Only the first time is kept: an item that later comes back to its resting value does
            // not alter its entry.
            for (const auto& [path, test] : moved)
                if (!at.count(path) && test()) at[path] = Now() - t0;
        }
        return at;
    }
    std::function<bool()> Scaled(const std::string& path, float rest) {
        // rest is the scale before the animation: 0 for an item about to show, 1 for one about to
        // hide. The node is looked up again on each call.
        return [this, path, rest] { return std::fabs(N(path)->LocalScale().x - rest) > 1e-6f; };
    }
    std::function<bool()> Faded(const std::string& path, float rest) {
        return [this, path, rest] { return std::fabs(Alpha(path) - rest) > 1e-6f; };
    }

    std::vector<double> finishedAt;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(ViewDisplayTest, GroupsShowInTurnWithStaggeredItems) {
    struct Case {
        bool nextWhenFinish;
        // Items start at 0, 0.25 and 0.5 s. Without waiting, the fade group starts along with A2
        // at 0.5, B1 follows at 0.75, and End runs at that moment. With waiting, the fade group
        // starts when A2 is done, 0.5 + 0.7 = 1.2; B1 starts at 1.45 and End comes when it is
        // done, 1.45 + 0.7 = 2.15.
        double fadeStart;  // when the fade group's first item starts
        double end;        // when the show's End runs
    } cases[] = {{false, 0.5, 0.75}, {true, 1.2, 2.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextWhenFinish);
        ViewDisplay* d = Load(
            TwoGroups(std::string("\"playNextGroupWhenFinish\": ") + (c.nextWhenFinish ? "true" : "false")));
        ASSERT_NE(d, nullptr);
        // The previous case's finish time is still in the list.
        finishedAt.clear();
        const double t0 = Now();
        d->Show();
        auto at = FirstChange(3, {{"group_a/A0", Scaled("group_a/A0", 0)},
                                  {"group_a/A1", Scaled("group_a/A1", 0)},
                                  {"group_a/A2", Scaled("group_a/A2", 0)},
                                  {"group_bfade/B0", Faded("group_bfade/B0", 0)},
                                  {"group_bfade/B1", Faded("group_bfade/B1", 0)}});
        EXPECT_NEAR(at["group_a/A0"], 0, 2 * kFrame);
        EXPECT_NEAR(at["group_a/A1"], 0.25, 2 * kFrame);
        EXPECT_NEAR(at["group_a/A2"], 0.5, 2 * kFrame);
        EXPECT_NEAR(at["group_bfade/B0"], c.fadeStart, 2 * kFrame);
        EXPECT_NEAR(at["group_bfade/B1"], c.fadeStart + 0.25, 2 * kFrame);
        ASSERT_EQ(finishedAt.size(), 1u);
        EXPECT_NEAR(finishedAt[0] - t0, c.end, 2 * kFrame);
        // In the first case End ran while items were still moving; the three seconds stepped above
        // bring them to their exact end values.
        for (const char* p : {"group_a/A0", "group_a/A1", "group_a/A2"}) EXPECT_EQ(N(p)->LocalScale().x, 1);
        EXPECT_EQ(Alpha("group_bfade/B1"), 1);
    }
}

TEST_F(ViewDisplayTest, HidingRunsGroupsAndItemsBackwards) {
    ViewDisplay* d = Load(TwoGroups(""));
    ASSERT_NE(d, nullptr);
    d->Show();
    // The show must be over before the hide starts, so that each item rests at 1 and Scaled and
    // Faded can compare against that.
    StepSeconds(3);
    finishedAt.clear();
    const double t0 = Now();
    d->Hide();
    auto at = FirstChange(3, {{"group_a/A0", Scaled("group_a/A0", 1)},
                              {"group_a/A1", Scaled("group_a/A1", 1)},
                              {"group_a/A2", Scaled("group_a/A2", 1)},
                              {"group_bfade/B0", Faded("group_bfade/B0", 1)},
                              {"group_bfade/B1", Faded("group_bfade/B1", 1)}});
    EXPECT_NEAR(at["group_bfade/B1"], 0, 2 * kFrame);  // the last item, without delay
    EXPECT_NEAR(at["group_bfade/B0"], 0.25, 2 * kFrame);
    // B0 starts at 0.25 and takes 0.7 s, which gives 0.95. From there the scale group repeats the
    // 0.25 s steps, and A0 ends at 1.45 + 0.7 = 2.15, the finish time below.
    EXPECT_NEAR(at["group_a/A2"], 0.95, 2 * kFrame);  // once the fade group's first item is out
    EXPECT_NEAR(at["group_a/A1"], 1.2, 2 * kFrame);
    EXPECT_NEAR(at["group_a/A0"], 1.45, 2 * kFrame);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - t0, 2.15, 2 * kFrame);
    auto* group = Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
    // The item itself is asked here, not the panel: the panel's block has to reach down to its
    // descendants.
    EXPECT_FALSE(sea::CanvasGroup::BlocksRaycastsAt(*N("group_a/A0")));
}

TEST_F(ViewDisplayTest, SetUpPlacesAndHidesThePanel) {
    ViewDisplay* d = Load(TwoGroups(""));
    ASSERT_NE(d, nullptr);
    // The scene put the panel at (300, 200); loading must have moved it to the centre.
    EXPECT_EQ(Find("Canvas/Panel")->AnchoredPosition(), sea::Vec2(0, 0));
    EXPECT_EQ(Alpha("group_a/A0"), 0);
    EXPECT_FALSE(Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    // Hidden at start by the immediate form, which leaves the panel's own alpha: it reads as showing.
    EXPECT_TRUE(d->isShowing());
    // Drops anything fired during loading, so that the count below belongs to this Show.
    ClearSounds();
    const double t0 = Now();
    d->Show();
    StepSeconds(0.3);
    const auto sounds = Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "chuxian");
    EXPECT_NEAR(sounds[0].t - t0, 0.1, 0.02);
}

// Which preset pair a group gets from its name.
std::string Signature(const seaside::ViewAnim& a) {
    // The order matters: the first enabled kind names the preset, so fade wins over scale and
    // scale over move. A fade of zero duration is the fast one.
    if (a.fade.enabled) return a.fade.duration > 0 ? "fade" : "fadefast";
    if (a.scale.enabled) return "scale";
    if (a.move.enabled) {
        // Any direction other than Right reads as "left", so the result tells just these two
        // apart.
        std::string s = a.move.moveDirection == seaside::MoveDirection::Right ? "right" : "left";
        return s + (a.rotate.enabled ? "+flip" : "");
    }
    return "none";
}

// Matching ignores case, and the longer suffix has to win: "xfadefast" also contains "fade", and
// "xmoveright" contains "move". defaultAnimIndex picks among the presets of the plain move suffix,
// where 2 selects nothing; a name without a known suffix falls back to scale.
TEST_F(ViewDisplayTest, GroupSuffixesPickPresets) {
    struct Case {
        const char* group;
        int defaultAnimIndex;
        const char* expected;
    } cases[] = {
        {"group_a", 0, "scale"},       {"group_xfade", 0, "fade"},
        {"group_XFADE", 0, "fade"},    {"group_xfadefast", 0, "fadefast"},
        {"group_xmove", 0, "left"},    {"group_xmove", 1, "left+flip"},
        {"group_xmove", 2, "none"},    {"group_xmoveright", 0, "right"},
        {"group_xspring", 0, "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.defaultAnimIndex));
        ViewDisplay* d = Load(
            Panel("\"defaultAnimIndex\": " + std::to_string(c.defaultAnimIndex),
                  R"({"name": ")" + std::string(c.group) + R"(", "children": [)" + Items("I", 2) + "]}"));
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->viewItems.size(), 1u);
        EXPECT_EQ(Signature(d->viewItems[0].inAnim), c.expected);
        // The pair must not be swapped: the animation type tells the way in from the way out,
        // which the signature alone does not.
        EXPECT_EQ(d->viewItems[0].inAnim.animType, seaside::ViewAnimType::In);
        EXPECT_EQ(d->viewItems[0].outAnim.animType, seaside::ViewAnimType::Out);
        EXPECT_EQ(d->viewItems[0].itemInfos.size(), 2u);
    }
}

// With no group nodes under the panel, its direct children become the items of a single group. The
// last of three starts at 0.5 s and is done at 1.2, inside the 1.5 s stepped.
TEST_F(ViewDisplayTest, APanelWithoutGroupsAnimatesItsChildrenAsOneScaleGroup) {
    ViewDisplay* d = Load(Panel("", Items("C", 3)));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->viewItems.size(), 1u);
    EXPECT_EQ(Signature(d->viewItems[0].inAnim), "scale");
    EXPECT_EQ(d->viewItems[0].itemInfos.size(), 3u);
    d->Show();
    StepSeconds(1.5);
    EXPECT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(N("C2")->LocalScale().x, 1);
}

// An empty group (or one whose items were all destroyed) is skipped on the way in and out, so
// a full-screen panel always ends its hide and stops catching the pointer.
TEST_F(ViewDisplayTest, EmptyGroupsNeverStallThePanel) {
    ViewDisplay* d = Load(Panel("", R"({"name": "group_a", "children": [)" + Items("A", 1) + R"(]},
                                        {"name": "group_b"},
                                        {"name": "group_cfade", "children": [)" +
                                        Items("C", 2) + "]}"));
    ASSERT_NE(d, nullptr);
    // group_b is empty from the start, whereas these items vanish after the panel has already
    // collected them. Both cases have to be passed over.
    host->GetEngine().DestroyImmediate(*N("group_cfade/C0"));
    host->GetEngine().DestroyImmediate(*N("group_cfade/C1"));
    d->Show();
    StepSeconds(2);
    ASSERT_EQ(finishedAt.size(), 1u);
    d->Hide();
    StepSeconds(2);
    // If either group stalled the chain, the hide would never finish and the panel would go on
    // blocking the pointer.
    ASSERT_EQ(finishedAt.size(), 2u);
    auto* group = Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>();
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(sea::CanvasGroup::BlocksRaycastsAt(*N("group_a/A0")));
}

// An index without a move preset leaves the items with nothing to animate, so no tween comes back.
// The two directions differ on purpose: the show stops at the gap without finishing, while the
// hide carries on, because a panel stuck half hidden would keep blocking input.
TEST_F(ViewDisplayTest, AMissingTweenIsLoggedOnShowAndPassedOnHide) {
    ViewDisplay* d = Load(
        Panel("\"defaultAnimIndex\": 5", R"({"name": "group_xmove", "children": [)" + Items("M", 2) + "]}"));
    ASSERT_NE(d, nullptr);
    d->Show();
    StepSeconds(1);
    EXPECT_TRUE(logs->Contains("tween 缺失，动画会中断执行，可能会影响之后的FSM运行"));
    EXPECT_TRUE(finishedAt.empty());  // the show stops there
    d->Hide();
    // No frame is stepped after Hide: with no tween to wait for, it must run through to its end
    // inside the call.
    EXPECT_TRUE(logs->Contains("tween 缺失，动画会中断执行，可能会影响之后的FSM运行 :M0"));
    ASSERT_EQ(finishedAt.size(), 1u);  // the hide goes on to its end
    EXPECT_FALSE(Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(ViewDisplayTest, AHideDuringAShowSupersedesIt) {
    ViewDisplay* d = Load(TwoGroups(""));
    ASSERT_NE(d, nullptr);
    d->Show();
    // At 0.3 s A0 and A1 are already scaling and A2 has yet to start, so the hide meets items in
    // different states.
    StepSeconds(0.3);
    d->Hide();
    // Long enough for the abandoned show to have ended as well, had its chain survived; a second
    // finish would then be counted.
    StepSeconds(4);
    ASSERT_EQ(finishedAt.size(), 1u);  // only the hide's end: the show's chain was dropped
    for (const char* p : {"group_a/A0", "group_a/A1", "group_a/A2"})
        EXPECT_NEAR(N(p)->LocalScale().x, 0, 1e-4f) << p;
    EXPECT_EQ(Alpha("group_bfade/B0"), 0);
    EXPECT_EQ(Alpha("group_bfade/B1"), 0);
    EXPECT_FALSE(Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(ViewDisplayTest, InstantShowAndHideWalkEveryGroupAtOnce) {
    ViewDisplay* d = Load(TwoGroups(""));
    ASSERT_NE(d, nullptr);
    // ShowNext is called directly here, so the test sets the starting group itself: 0 to walk
    // forwards, and below 1, the last of two groups, to walk backwards.
    d->currentIndex = 0;
    d->ShowNext(true);
    // The finish is checked without stepping a frame: the instant form must go through both groups
    // within the one call.
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(N("group_a/A2")->LocalScale().x, 1);
    d->currentIndex = 1;
    d->HideNext(true);
    ASSERT_EQ(finishedAt.size(), 2u);
    EXPECT_EQ(Find("Canvas/Panel")->GetComponent<sea::CanvasGroup>()->Alpha(), 0);
}

TEST_F(ViewDisplayTest, MainPanelEntryPoints) {
    // Main has no group nodes, so Row is its one item, and the three nodes inside Row are the ones
    // whose sounds are staged.
    ASSERT_TRUE(LoadCanvas(R"({"name": "First", "components": [{"type": "ViewDisplay"}, {"type": "UIView"}]},
        {"name": "Main", "rect": {"size": [1920, 1080]},
         "components": [{"type": "ViewDisplay"}, {"type": "UIView"}, {"type": "ViewController"}],
         "children": [{"name": "Row", "rect": {"size": [100, 100]}, "children": [)" +
                           Items("R", 3) + "]}]}"));
    EXPECT_EQ(seaside::UIView::Instance(), Get<seaside::UIView>("Canvas/Main"));  // the last created wins
    ClearSounds();
    const double t0 = Now();
    seaside::UIView::Show();
    StepSeconds(1.2);
    std::vector<double> staged;
    for (const auto& s : Sounds())
        if (s.name == "daojuchuxian") staged.push_back(s.t - t0);
    ASSERT_EQ(staged.size(), 3u);  // one per child of the first child
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(staged[size_t(i)], 0.65 + 0.1 * i, 0.02);
    EXPECT_EQ(Find("Canvas/Main/Row")->LocalScale().x, 1);

    seaside::UIView::Hide();
    StepSeconds(1.5);
    EXPECT_FALSE(Find("Canvas/Main")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    // The controller drives the same panel: Play shows it and End hides it, seen here by whether
    // it blocks the pointer.
    Get<seaside::ViewController>("Canvas/Main")->Play();
    StepSeconds(1.5);
    EXPECT_TRUE(Find("Canvas/Main")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    Get<seaside::ViewController>("Canvas/Main")->End();
    StepSeconds(1.5);
    EXPECT_FALSE(Find("Canvas/Main")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());

    // A main panel with no children stages no sounds and does not fail.
    Get<seaside::UIView>("Canvas/First")->SelfShow();
    ClearSounds();
    StepSeconds(1);
    for (const auto& s : Sounds()) EXPECT_NE(s.name, "daojuchuxian");
}

}  // namespace
}  // namespace uitest
