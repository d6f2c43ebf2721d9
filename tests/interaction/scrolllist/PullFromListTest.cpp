/*
 * Checks how one finger gesture is divided between scrolling a list and pulling an entry out of
 * it. An invisible proxy lies over the entry and receives the press: it scrolls the list, hands
 * the gesture to the real entry once the pull across the list is long enough, or passes on a quick
 * tap as a click. The tests press at the entry's world position, move by offsets from that point
 * and step a frame after each move, then compare the entry's isPickUp, the proxy's isPlaying and
 * the content's shift. Releases are followed by a wait, so the entry can fly home.
 */
#include <string>

#include "ListScene.h"
#include "interaction/DragItem.h"
#include "interaction/scrolllist/DragItemWithScrollRect.h"
#include "platform/core/Node.h"
#include "platform/widgets/ScrollRect.h"

namespace listtest {
namespace {

using seaside::DragItem;
using seaside::DragItemWithScrollRect;

// A vertical list whose content (1600 high in an 800 high viewport) shows its top (or a
// horizontal one showing its left end); in its first slot a shell that can be pulled out sideways (benchmark 1 world unit) and tapped.
std::string VerticalList(bool vertical = true) {
    // The positions put the start of the content at the edge of the viewport. Vertically, the
    // centre at -400 plus half of 1600 gives 400, the top of the 800 high viewport. Horizontally,
    // 650 - 800 = -150 is the left edge of the 300 wide one. isPlayWhenHorizontal is set for the
    // vertical list, as the pulling direction runs across the scrolling one.
    return R"({"name": "List", "rect": {"pos": [-500, 0], "size": [300, 800]},
        "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Canvas/List/Viewport/Content",
                        "viewport": "Canvas/List/Viewport", "horizontal": )" +
           std::string(vertical ? "false" : "true") + R"(, "vertical": )" + (vertical ? "true" : "false") +
           R"(, "inertia": false}],
        "children": [{"name": "Viewport", "rect": {"size": [300, 800]}, "children": [
          {"name": "Content", "rect": )" +
           std::string(vertical ? R"({"pos": [0, -400], "size": [300, 1600]})" : R"({"pos": [650, 0], "size": [1600, 800]})") +
           R"(, "children": [
            {"name": "Slot0", "rect": {"pos": )" + (vertical ? "[0, 650]" : "[-650, 0]") + R"(, "size": [200, 200]}, "children": [
              {"name": "Shell", "rect": {"size": [200, 200]},
               "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true,
                                "clickEvent": [{"target": "Probe", "method": "Clicked"}]},
                              {"type": "DragItemWithScrollRectCreater", "isAutoInit": true,
                               "isPlayWhenHorizontal": )" +
           (vertical ? "true" : "false") + R"(}]}]}]}]}]})";
}

class PullFromListTest : public ListTest {
  protected:
    const std::string kSlot = "Canvas/List/Viewport/Content/Slot0";
    /// The entry, wherever it is carried (it leaves the list while carried).
    DragItem* Real() {
        // Looked up by path once and then kept, because the path no longer leads to the entry
        // while it is carried.
        if (!real_) real_ = sea::Ref<DragItem>(Get<DragItem>(kSlot + "/Shell"));
        return real_.Get();
    }
    bool Load(bool vertical = true) {
        // Forgets the entry of the scene loaded before, so a test that loads several times does
        // not go on with the old one.
        real_.Reset();
        if (!LoadCanvas(VerticalList(vertical))) return false;
        Step(2);
        // Calling Real() here also stores the reference while the entry is still in its slot.
        return Real() != nullptr;
    }
    sea::Ref<DragItem> real_;
    DragItemWithScrollRect* Proxy() { return Get<DragItemWithScrollRect>(kSlot + "/双向拖动DragItem"); }
    sea::Node* Content() { return Find("Canvas/List/Viewport/Content"); }
};

// The proxy has to match the entry in size and place and come after it among the siblings, or
// presses would reach the entry directly and the list could not scroll from there.
TEST_F(PullFromListTest, TheProxyIsMadeOverTheEntryInvisibleAndPressable) {
    ASSERT_TRUE(Load());
    DragItemWithScrollRect* proxy = Proxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->activationDragItem.Get(), Real());
    EXPECT_EQ(proxy->content.Get(), Content());
    EXPECT_EQ(proxy->GetNode().RectSize(), (sea::Vec2{200, 200}));
    EXPECT_NEAR((proxy->GetNode().Position() - Real()->GetNode().Position()).Length(), 0, 1e-4f);
    EXPECT_EQ(proxy->GetNode().SiblingIndex(), 1);  // above the entry
}

TEST_F(PullFromListTest, ASidewaysPullTakesTheEntryOutAndAnUpAndDownOneOnlyScrolls) {
    struct Offset {
        float dx, dy;  // world units from the press
    };
    // Distances are measured against the benchmark of 1. A pull of 1.2 across with 0.3 along takes
    // the entry. 1.5 across with 1.2 along stays a scroll, and exactly 1.0 across is not yet
    // enough. For the horizontal list the axes swap, so moving 1.3 down is the pull.
    const struct {
        const char* name;
        bool vertical;
        std::vector<Offset> moves;
        bool pulled;
        float contentShift;  // along the list's axis, after the last move
    } cases[] = {
        {"sideways, a little up", true, {{0.6f, 0.1f}, {1.2f, 0.3f}}, true, 0.3f},
        {"up a lot, then back down", true, {{0.8f, 0.6f}, {1.5f, 1.2f}}, false, 1.2f},
        {"exactly at the threshold", true, {{0.5f, 0.1f}, {1.0f, 0.2f}}, false, 0.2f},
        {"a horizontal list pulled down", false, {{-0.3f, -0.6f}, {-0.3f, -1.3f}}, true, -0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.vertical));
        const sea::Vec3 start = Real()->GetNode().Position();
        const sea::Vec3 content0 = Content()->Position();
        Press(Px(start));
        for (const Offset& m : c.moves) {
            // Offsets start from the press point, not from the previous move.
            Move(Px(start + sea::Vec3{m.dx, m.dy, 0}));
            Step();
        }
        EXPECT_EQ(Real()->isPickUp, c.pulled);
        // Just one of the two owns the gesture: the proxy stops playing as soon as the entry is
        // picked up.
        EXPECT_EQ(Proxy()->isPlaying, !c.pulled);
        const sea::Vec3 shift = Content()->Position() - content0;
        // The list follows the finger along its axis up to the moment of the pull, so even a
        // pulled entry leaves it shifted by 0.3.
        EXPECT_NEAR(c.vertical ? shift.y : shift.x, c.contentShift, 0.03f);
        EXPECT_NEAR(c.vertical ? shift.x : shift.y, 0, 1e-4f);  // never across the axis
        Release(Px(start));
        // Lets the carried entry get home before the next case replaces the scene.
        StepSeconds(0.5);
    }
}

TEST_F(PullFromListTest, AScrollThatComesBackWithinTheThresholdPullsTheEntryAndTheListThenHoldsStill) {
    ASSERT_TRUE(Load());
    const sea::Vec3 start = Real()->GetNode().Position();
    const sea::Vec3 content0 = Content()->Position();
    Press(Px(start));
    // Ends 1.5 across but 1.2 along, so the gesture is still a scroll at this point.
    for (sea::Vec3 d : {sea::Vec3{0.5f, 0.6f, 0}, sea::Vec3{1.5f, 1.2f, 0}}) {
        Move(Px(start + d));
        Step();
    }
    EXPECT_FALSE(Real()->isPickUp);
    // Coming back down to 0.7 along, with 1.5 across, turns the running scroll into a pull. Had
    // the path been added up instead, 1.2 up and 0.5 down would have made 1.7 and blocked it.
    Move(Px(start + sea::Vec3{1.5f, 0.7f, 0}));  // measured from the press, not added up
    Step();
    ASSERT_TRUE(Real()->isPickUp);
    // Taken at the moment of the pull, as the level at which the list has to stay while the entry
    // travels on.
    const float pulledAt = Content()->Position().y;
    EXPECT_NEAR(pulledAt - content0.y, 0.7f, 0.03f);
    for (sea::Vec3 d : {sea::Vec3{3, 0, 0}, sea::Vec3{4, -1.5f, 0}}) {
        Move(Px(start + d));
        Step();
    }
    EXPECT_NEAR(Content()->Position().y, pulledAt, 1e-3f);  // the carried entry does not scroll the list
    EXPECT_NEAR(Real()->GetNode().Position().x, start.x + 4, 0.05f);  // under the finger
    Release(Px(start + sea::Vec3{4, -1.5f, 0}));
    StepSeconds(1);
    EXPECT_NEAR((Real()->GetNode().Position() - Find(kSlot)->Position()).Length(), 0, 1e-3f);  // back home
    // A carried entry that returns home was dragged, not tapped, so its click event must stay
    // silent.
    EXPECT_EQ(Count("Clicked"), 0);
}

TEST_F(PullFromListTest, AScrollLetGoOutsideTheListLeavesTheEntryInItAndTheNextPullStillWorks) {
    ASSERT_TRUE(Load());
    const sea::Vec3 start = Real()->GetNode().Position();
    const sea::Vec3 content0 = Content()->Position();
    Press(Px(start));
    // The second move goes 6 across, yet 1.5 along keeps it a scroll although the finger has left
    // the list.
    for (sea::Vec3 d : {sea::Vec3{0, 1.5f, 0}, sea::Vec3{6, 1.5f, 0}}) {  // up, then far out to the right
        Move(Px(start + d));
        Step();
    }
    Release(Px(start + sea::Vec3{6, 1.5f, 0}));  // well outside the list's viewport
    StepSeconds(1);
    EXPECT_FALSE(Real()->isPickUp);
    // Letting go outside must end the proxy's gesture too, or it would still be playing when the
    // next press arrives.
    EXPECT_FALSE(Proxy()->isPlaying);
    EXPECT_EQ(Count("Clicked"), 0);
    EXPECT_NEAR(Content()->Position().y - content0.y, 1.5f, 0.03f);  // the scroll stays
    const sea::Vec3 entry = Real()->GetNode().Position();
    EXPECT_NEAR((entry - Find(kSlot)->Position()).Length(), 0, 1e-3f);
    EXPECT_NEAR((Proxy()->GetNode().Position() - entry).Length(), 0, 1e-3f);  // the proxy is over it again
    // Presses at the entry's new position, since the list has scrolled 1.5 since the first press.
    Press(Px(entry));
    for (sea::Vec3 d : {sea::Vec3{0.6f, 0.1f, 0}, sea::Vec3{1.2f, 0.3f, 0}}) {
        Move(Px(entry + d));
        Step();
    }
    EXPECT_TRUE(Real()->isPickUp);
    Release(Px(entry + sea::Vec3{1.2f, 0.3f, 0}));
    StepSeconds(1);
}

TEST_F(PullFromListTest, AQuickShortTapOnTheProxyIsATapOnTheEntry) {
    // A tap has to be both short and still: 0.05 s in place clicks, while 0.3 s in place or a move
    // of 0.9 does not. At 1280 x 720, 0.9 world units are 90 UI units or 60 pixels.
    const struct {
        const char* name;
        double hold;
        float dy;  // world units moved up before letting go
        int taps;
    } cases[] = {{"quick", 0.05, 0, 1}, {"held too long", 0.3, 0, 0}, {"moved 60 pixels", 0.05, 0.9f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp clears the record once per test, so a click from the case before would otherwise
        // be counted again here.
        Record().clear();
        ASSERT_TRUE(Load());
        const sea::Vec3 start = Real()->GetNode().Position();
        Press(Px(start));
        StepSeconds(c.hold);
        const sea::Vec2 end = Px(start + sea::Vec3{0, c.dy, 0});
        // The move comes without a step of its own, so the hold time stays what the case says.
        Move(end);
        Release(end);
        Step();
        EXPECT_EQ(Count("Clicked"), c.taps);
        EXPECT_FALSE(Real()->isPickUp);
        StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace listtest
