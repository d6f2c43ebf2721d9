/*
 * Plays presses, moves and releases into small scenes to check how drags are classified, how
 * draggable copies live and die, and what touch areas and pupils do with the same input. Each test
 * loads its scene from JSON, steps a frame, feeds in screen positions and then compares listener
 * counts, log lines, scroll flags or node positions. Tables of cases reload the scene for each
 * row, so anything static, such as the message record or the list of active drag buttons, has to
 * be cleared by hand.
 */
#include <string>
#include <vector>

#include "FollowScene.h"
#include "interaction/DragBtn.h"
#include "interaction/DragDirectionCheckBtn.h"
#include "interaction/EyeFollowMouse.h"
#include "interaction/TouchAreaBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/ScrollRect.h"

namespace followtest {
namespace {

using seaside::DragBtn;
using seaside::DragDirectionCheckBtn;

// A vertical list (horizontal scrolling off) holding `entries`, and a person "Mum" to dress.
std::string List(const std::string& entries) {
    // The content is 1600 high in a viewport of 800, so the list has room to scroll. Entries are
    // found under "Canvas/List/Viewport/Content/", and Mum is a sibling of the list, outside its
    // viewport.
    return R"({"name": "List", "rect": {"pos": [-600, 0], "size": [260, 800]},
        "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Canvas/List/Viewport/Content",
                        "viewport": "Canvas/List/Viewport", "horizontal": false, "vertical": true}],
        "children": [{"name": "Viewport", "rect": {"size": [260, 800]}, "children": [
          {"name": "Content", "rect": {"size": [260, 1600]}, "children": [)" +
           entries + R"(]}]}]},
      {"name": "Mum", "rect": {"pos": [400, 0], "size": [200, 200]},
       "components": [{"type": "Image"}, {"type": "ClothesProbe"}]})";
}

class GestureTest : public FollowTest {
  protected:
    void SetUp() override {
        FollowTest::SetUp();
        // The list is static, so entries from an earlier test would otherwise spoil the size
        // checks.
        DragBtn::ActiveDragBtns.clear();
    }
    sea::ScrollRect* Scroll() { return Get<sea::ScrollRect>("Canvas/List"); }
};

// The kinds of listener shift the balance between the axes. With horizontal listeners only, 6
// across and 10 up still counts as sideways, so the horizontal part must weigh more than 10/6 of
// the vertical. With vertical listeners only, 10 across and 6 up is vertical but 13 across and 6
// up is sideways, which puts the vertical weight between 10/6 and 13/6. With both kinds, 10 by 10
// is a tie: no listener is called and scrolling stays on, yet the decision is spent, so the later
// move to 40 across changes nothing.
TEST_F(GestureTest, APullIsClassifiedOncePerPressByWeightsAndBlocksTheOtherScrollDirection) {
    struct Pull {
        float dx, dy;
    };
    const struct {
        const char* name;
        int horizontalListeners, verticalListeners;
        // Offsets are measured from the press point, not from the previous move: 120, 110, 50 is a
        // finger coming back towards its start.
        std::vector<Pull> moves;
        int sideways, upDown;
        bool undecided, verticalWhileHeld;
    } cases[] = {
        {"weighted sideways", 1, 0, {{6, 10}}, 1, 0, false, false},
        {"steep pull scrolls", 1, 0, {{3, 20}}, 0, 1, false, true},
        {"inside the dead zone", 1, 0, {{4, 4}}, 0, 0, true, true},
        {"beyond the ceiling, then back", 1, 0, {{120, 0}, {110, 5}, {50, 0}}, 1, 0, false, false},
        {"beyond the ceiling only", 1, 0, {{120, 0}, {0, 130}}, 0, 0, true, true},
        {"a diagonal with both kinds", 1, 1, {{10, 10}, {40, 0}}, 0, 0, false, true},
        {"only vertical listeners", 0, 1, {{10, 6}}, 0, 0, false, true},
        {"only vertical listeners, flat", 0, 1, {{13, 6}}, 1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // LogCount looks at the whole trace, so lines from the previous case would be counted
        // again.
        ClearTrace();
        ASSERT_TRUE(LoadCanvas(List(R"({"name": "Btn", "rect": {"size": [200, 200]},
            "components": [{"type": "Image"}, {"type": "DragDirectionCheckBtn"}]})")));
        Step();
        auto* check = Get<DragDirectionCheckBtn>("Canvas/List/Viewport/Content/Btn");
        int sideways = 0, upDown = 0;
        for (int i = 0; i < c.horizontalListeners; ++i) check->AddHorizontalListener([&] { ++sideways; });
        for (int i = 0; i < c.verticalListeners; ++i) check->AddVerticalListener([&] { ++upDown; });
        const sea::Vec2 start = Aim("Canvas/List/Viewport/Content/Btn");
        Press(start);
        for (const auto& m : c.moves) Move(sea::Vec2{start.x + m.dx, start.y + m.dy});
        // The table counts classifications, while the counters count listener calls. A steep pull
        // with no vertical listener is logged once but calls nobody: 1 * 0 = 0.
        EXPECT_EQ(sideways, c.sideways * c.horizontalListeners);
        EXPECT_EQ(upDown, c.upDown * c.verticalListeners);
        EXPECT_EQ(LogCount("左右"), c.sideways);
        EXPECT_EQ(LogCount("上下"), c.upDown);
        // The flag stays true while the pull is undecided, so it has to be read before the
        // release.
        EXPECT_EQ(check->mouseMoveCheck, c.undecided);
        EXPECT_EQ(Scroll()->Vertical(), c.verticalWhileHeld);
        EXPECT_FALSE(Scroll()->Horizontal());
        Release(start);
        // Lifting the finger gives back only what was enabled at the start.
        EXPECT_TRUE(Scroll()->Vertical());
        EXPECT_FALSE(Scroll()->Horizontal());
    }
}

// A shirt button whose inactive child is the draggable copy's model (clothes id 3, for Mum).
const char* kShirt = R"({"name": "Shirt", "rect": {"size": [200, 200]},
    "components": [{"type": "Image"}, {"type": "DragBtnCreater"}],
    "children": [{"name": "Prefab", "active": false, "rect": {"size": [150, 150]},
      "components": [{"type": "Image"},
                     {"type": "DragBtn", "id": 3, "myTriggerCheck": {"targetTriggers": ["Canvas/Mum"]}}]}]})";

// A pull of 30 across and 2 up is plainly sideways, so the shirt button makes a clone directly
// under the canvas and the list stops scrolling. The clone then follows the finger until the
// release, where being over Mum decides whether she receives its id. Both cases must end alike:
// clone gone, list of active buttons empty, scrolling back on.
TEST_F(GestureTest, ASidewaysPullSpawnsACopyThatDressesThePersonItIsCarriedTo) {
    const struct {
        const char* name;
        bool overMum;
        int changes;
    } cases[] = {{"carried over Mum", true, 1}, {"let go elsewhere", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record().clear();
        ASSERT_TRUE(LoadCanvas(List(kShirt)));
        Step();
        const sea::Vec2 start = Aim("Canvas/List/Viewport/Content/Shirt");
        Press(start);
        Move(sea::Vec2{start.x + 30, start.y + 2});
        Step();
        sea::Node* copy = Find("Canvas/Prefab(Clone)");
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveInHierarchy());
        EXPECT_EQ(DragBtn::ActiveDragBtns.size(), 1u);
        EXPECT_FALSE(Scroll()->Vertical());  // the list holds still under the pull
        // Mum is centred at x = 4 world and is 2 units wide and high, so she covers x 3 to 5 and y
        // -1 to 1; the point (0, 3) is clear of her.
        const sea::Vec2 to = c.overMum ? Aim("Canvas/Mum") : Px({0, 3, 0});
        const sea::Vec2 from{start.x + 30, start.y + 2};
        // The finger travels in ten equal moves instead of one jump; at k = 10 the factor is 1, so
        // it ends exactly on the release point.
        for (int k = 1; k <= 10; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / 10));
        if (!c.overMum) {
            ASSERT_NE(Find("Canvas/Prefab(Clone)"), nullptr);
            // 3 is the world height of the free point, so this check fits only the case that
            // misses Mum.
            EXPECT_NEAR(Find("Canvas/Prefab(Clone)")->Position().y, 3, 0.02f);  // it sticks to the finger
        }
        Release(to);
        Step();
        EXPECT_EQ(Count("ChangeClothes:3"), c.changes);
        EXPECT_EQ(Find("Canvas/Prefab(Clone)"), nullptr);
        EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());
        EXPECT_TRUE(Scroll()->Vertical());
        ASSERT_NE(Find("Canvas/List/Viewport/Content/Shirt/Prefab"), nullptr);  // the model stays
    }
}

TEST_F(GestureTest, ClearGroupDestroysOneGroupAndDropsEntriesWhoseCopyIsGone) {
    std::string nodes;
    // B0 and B2 share group "a". B3 is alone in "c", so clearing "a" cannot match it by group and
    // its entry can go only because its node is gone.
    const char* groups[] = {"a", "b", "a", "c"};
    for (int i = 0; i < 4; ++i)
        nodes += std::string(i ? ", " : "") + R"({"name": "B)" + std::to_string(i) +
                 R"(", "rect": {"size": [50, 50]},
            "components": [{"type": "DragBtn", "groupId": ")" +
                 groups[i] + R"("}]})";
    ASSERT_TRUE(LoadCanvas(nodes));
    Step();
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 4u);
    // A copy destroyed behind the list's back stays listed until a clear walks over it.
    DragBtn* gone = Get<DragBtn>("Canvas/B3");
    GetEngine().Destroy(gone->GetNode());
    Step();
    DragBtn::ClearGroup("a");
    Step();
    EXPECT_EQ(Find("Canvas/B0"), nullptr);
    EXPECT_EQ(Find("Canvas/B2"), nullptr);
    ASSERT_NE(Find("Canvas/B1"), nullptr);
    // Of four entries, B0 and B2 leave by group and B3 as a dead entry, which leaves B1.
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 1u);
    EXPECT_EQ(DragBtn::ActiveDragBtns[0].Get(), Get<DragBtn>("Canvas/B1"));
    // After a scene change nothing listed points anywhere.
    ASSERT_TRUE(LoadCanvas(""));
    Step();
    for (const auto& r : DragBtn::ActiveDragBtns) EXPECT_FALSE(r);
    DragBtn::ClearGroup("b");
    EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());
}

// Each report holds the step since the previous position, not the distance from the press: the
// second move ends 20 right of the press but reports 10 by 5.
TEST_F(GestureTest, ATouchAreaReportsEachMovementBetweenPressAndRelease) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Area", "rect": {"pos": [0, -200], "size": [400, 400]},
        "components": [{"type": "Image"}, {"type": "TouchAreaBase"}]})"));
    Step();
    std::vector<sea::Vec3> deltas;
    Get<seaside::TouchAreaBase>("Canvas/Area")->OnTouch.AddListener([&](sea::Vec3 d) {
        deltas.push_back(d);
    });
    const sea::Vec2 p = Aim("Canvas/Area");
    Press(p);
    Move(sea::Vec2{p.x + 10, p.y});
    Step(2);  // no movement, no report
    Move(sea::Vec2{p.x + 20, p.y + 5});
    Release(sea::Vec2{600, 50});  // far outside: the release still reaches the area
    // Neither the jump to the release point nor this move after it may add a third delta.
    Move(sea::Vec2{620, 60});
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0].x, 10);
    EXPECT_FLOAT_EQ(deltas[0].y, 0);
    EXPECT_FLOAT_EQ(deltas[1].x, 10);
    EXPECT_FLOAT_EQ(deltas[1].y, 5);
    EXPECT_FALSE(Get<seaside::TouchAreaBase>("Canvas/Area")->isStartTouch);
}

// Offsets are in UI units from the rest position, limited to 10 across and 6 up. In the third step
// the finger is at (10, 5) and the pupil already at (10, 0), so they are 5 units apart and the
// pupil keeps its place. Letting go at the same point sends it back to (0, 0).
TEST_F(GestureTest, APupilLooksTowardsTheFingerOutsideItsDeadZoneAndRestsWhenLetGo) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Face", "rect": {"pos": [0, 300], "size": [300, 300]}, "children": [
        {"name": "Pupil", "rect": {"size": [40, 40]},
         "components": [{"type": "EyeFollowMouse", "xMax": 10, "yMax": 6, "defsultPos": [0, 0]}]}]})"));
    Step();
    sea::Node* pupil = Find("Canvas/Face/Pupil");
    const struct {
        const char* name;
        sea::Vec3 finger;  // world; the pupil rests at (0, 3) and looks from where it is now
        bool held;
        float x, y;
    } steps[] = {
        {"far above", {0, 5.2f, 0}, true, 0, 6},
        {"far right", {5, 3, 0}, true, 10, 0},
        {"on the pupil", {0.1f, 3.05f, 0}, true, 10, 0},  // within 30 units: it stays
        {"let go", {0.1f, 3.05f, 0}, false, 0, 0},
    };
    // One press spans the first three steps: only the first presses, and the later held ones are
    // moves.
    bool down = false;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.held && !down)
            Press(Px(s.finger));
        else if (s.held)
            Move(Px(s.finger));
        else
            Release(Px(s.finger));
        down = s.held;
        Step();
        // The tolerance is needed because the pupil looks from its current place: from (0, 6) to a
        // finger 500 units right the line slopes down slightly, so the result is only close to
        // (10, 0).
        EXPECT_NEAR(pupil->AnchoredPosition().x, s.x, 0.1f);
        EXPECT_NEAR(pupil->AnchoredPosition().y, s.y, 0.1f);
    }
}

TEST_F(GestureTest, APupilWithoutACanvasSaysSoOnceAndStaysPut) {
    // The node is a root beside the canvas, so it has no canvas above it. It starts at (5, 5),
    // where a jump to the origin would show.
    ASSERT_TRUE(LoadCanvas("", R"({"name": "Loose", "rect": {"pos": [5, 5], "size": [40, 40]},
        "components": [{"type": "EyeFollowMouse", "xMax": 10, "yMax": 6}]})"));
    Press(Px({3, 0, 0}));
    // Five frames with the finger held give a repeated message the chance to appear; the log must
    // still hold one.
    Step(5);
    EXPECT_EQ(LogCount("Missing Canvas"), 1);
    EXPECT_FLOAT_EQ(Find("Loose")->AnchoredPosition().x, 5);
    Release(Px({3, 0, 0}));
}

}  // namespace
}  // namespace followtest
