// Where a carried item goes and what it leaves behind: the grab offset, the box it may not
// leave, the aligned move onto a target, child canvases restored after a drag, drag ends
// without a pick-up, and an item destroyed during a target's reaction.
#include "DragTestScene.h"
#include "core/CoordinateConversion.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItemAnimLauncher.h"
#include "interaction/DragItemClickCtrl.h"
#include "interaction/DragItemRangeArea.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"

namespace dragtest {
namespace {

class DragItemPlacementTest : public DragTest {
  protected:
    // Brings a pixel into world space with z = 0, so it can be compared with node positions.
    sea::Vec3 WorldAt(sea::Vec2 pixel) {
        const sea::Vec2 w = seaside::CoordinateConversion::Screen2World(pixel);
        return {w.x, w.y, 0};
    }
};

// With `autoCloseMousePos` off, the item keeps its distance from the pointer instead of snapping
// its pivot to it.
TEST_F(DragItemPlacementTest, TheGrabOffsetKeepsTheItemFromJumping) {
    ASSERT_TRUE(Load(R"("AutoPlay": true, "autoCloseMousePos": false)"));
    const sea::Vec3 before = Item()->GetNode().Position();
    const sea::Vec2 grab = Aim("Canvas/Shelf/Item") + sea::Vec2{20, 10};  // off the pivot
    Press(grab);
    EXPECT_NEAR(sea::Vec3::Distance(Item()->GetNode().Position(), before), 0, 1e-3);
    Move(grab + sea::Vec2{100, 0});
    // The expected shift is a difference of two converted pixels, so the test does not depend on
    // the canvas scale. The move is level, so y must stay as it was.
    const sea::Vec3 moved = WorldAt(grab + sea::Vec2{100, 0}) - WorldAt(grab);
    EXPECT_NEAR(Item()->GetNode().Position().x, before.x + moved.x, 1e-3);
    EXPECT_NEAR(Item()->GetNode().Position().y, before.y, 1e-3);
    Release(grab);
}

// Both corners have x = 4, so the box shrinks to an upright line and the pointer far to the left
// must leave the item at x = 4 exactly. Swapping the corners must not change that.
TEST_F(DragItemPlacementTest, TheCarriedItemStaysInItsBox) {
    struct Case {
        const char* name;
        const char* corners;
    };
    // The corners are T1 (x 4, y 0) and T2 (x 4, y 3); both orders keep x at 4 and y in [0, 3].
    const Case cases[] = {
        {"left-top and right-bottom", R"("leftTopPos": "Canvas/T2", "rightBottomPos": "Canvas/T1")"},
        {"corners swapped", R"("leftTopPos": "Canvas/T1", "rightBottomPos": "Canvas/T2")"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(std::string(R"("AutoPlay": true, )") + c.corners, "", "[]"));
        CarryTo(sea::Vec2{5, 700}, 2);  // far bottom left
        const sea::Vec3 p = Item()->GetNode().Position();
        EXPECT_NEAR(p.x, 4, 1e-3) << c.name;
        EXPECT_GE(p.y, -1e-3) << c.name;
        EXPECT_LE(p.y, 3 + 1e-3) << c.name;
        Release(sea::Vec2{5, 700});
    }
    // With the bounds reversed, std::clamp would be undefined. Here 5 lies above the first bound,
    // 3, and gives the second, 1, while 0 lies below the first and gives 3.
    EXPECT_FLOAT_EQ(seaside::DragItemRangeArea::ClampLoose(5, 3, 1), 1);  // inverted bounds stay defined
    EXPECT_FLOAT_EQ(seaside::DragItemRangeArea::ClampLoose(0, 3, 1), 3);
    EXPECT_FLOAT_EQ(seaside::DragItemRangeArea::ClampLoose(2, 1, 3), 2);
}

// The check point is set 40 units off the item's pivot, so the two ways of landing differ. With
// the flag true the check point meets the target; with false the item's own position does.
TEST_F(DragItemPlacementTest, AnAlignedMoveLandsTheCheckPointOnTheTarget) {
    ASSERT_TRUE(Load(""));
    sea::Node* point = Find("Canvas/Shelf/Item/Drag");
    point->SetLocalPosition({40, 0, 0});
    Trigger()->checkPoint = point;
    Item()->MoveTo(Find("Canvas/T1"), 0.2f, true);
    StepSeconds(0.3);
    EXPECT_NEAR(sea::Vec3::Distance(point->Position(), Find("Canvas/T1")->Position()), 0, 1e-3);
    Item()->MoveTo(Find("Canvas/T2"), 0.2f, false);
    StepSeconds(0.3);
    EXPECT_NEAR(sea::Vec3::Distance(Item()->GetNode().Position(), Find("Canvas/T2")->Position()), 0, 1e-3);
}

TEST_F(DragItemPlacementTest, ChildCanvasesGetTheirSortingBack) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)", "", "[]"));
    sea::Node* icon = Find("Canvas/Shelf/Item/Icon");
    auto* child = icon->AddComponent<sea::Canvas>();
    child->SetOverrideSorting(true);
    // The child canvas was added after loading, so the list is emptied to keep its earlier
    // contents from standing in for the current children.
    Item()->m_changeOrderCanvasList.clear();
    CarryTo(Aim("Canvas/T2"), 2);
    // During the carry just the item's root canvas overrides sorting. A child with its own
    // override would be sorted apart from the item that carries it.
    EXPECT_FALSE(child->OverrideSorting());
    EXPECT_TRUE(Item()->GetNode().GetComponent<sea::Canvas>()->OverrideSorting());
    Release(Aim("Canvas/T2"));
    // Checked straight after the release, with no wait for the return to end.
    EXPECT_TRUE(child->OverrideSorting());
    EXPECT_FALSE(Item()->GetNode().GetComponent<sea::Canvas>()->OverrideSorting());
}

// BackHome is called with no press before it. Although clicks are enabled, the record must hold
// "stop" alone, without "start" or "click".
TEST_F(DragItemPlacementTest, ADragEndWithoutAPickUpIsNoTap) {
    ASSERT_TRUE(Load(R"("AutoPlay": true, "isCanClick": true)"));
    RecordEvents();
    sea::Node& node = Item()->GetNode();
    // Index 1 rather than the initial 0 shows that the return keeps the item's current place among
    // its siblings.
    node.SetSiblingIndex(1);
    Item()->BackHome();
    StepSeconds(0.3);
    EXPECT_EQ(Record(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(node.Parent(), Find("Canvas/Shelf"));
    EXPECT_EQ(node.SiblingIndex(), 1);
}

// The reaction is due to end a second after the hit, by which time its item is gone. The wait of
// 1.2 s runs past that moment, and no log line may mention a deferred call.
TEST_F(DragItemPlacementTest, AnItemDestroyedDuringAReactionIsLeftAlone) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)"));
    Find("Canvas/T1")->AddComponent<seaside::DragItemAnimLauncher>();
    CarryTo(Aim("Canvas/T1"));
    ASSERT_TRUE(Item()->isInAction);
    GetEngine().Destroy(Item()->GetNode());
    Release(Aim("Canvas/T1"));
    // Cleared after the release, so the lines checked below come from the time in which the
    // reaction would end.
    Logs().Clear();
    StepSeconds(1.2);
    EXPECT_EQ(Item(), nullptr);
    for (const std::string& line : Logs().Lines())
        EXPECT_EQ(line.find("DeferredCall"), std::string::npos) << line;
}

TEST_F(DragItemPlacementTest, WithoutAGuideInTheSceneTheGuideCallsDoNothing) {
    // Links an empty guide before the scene loads, so the guide calls made during the use below
    // have nothing to act on.
    seaside::DragGuideLink::Link({});
    ASSERT_TRUE(Load(R"("AutoPlay": true, "isCanClick": true)", R"("guideTypeIsHand": true)"));
    Find("Canvas/T1")->AddComponent<seaside::DragItemAnimLauncher>();
    Tap("Canvas/Shelf/Item");  // guide at the next target, then its end on the tap
    // Lets the tapped item get home first, since a returning item ignores presses and the carry
    // would not start.
    StepSeconds(0.3);
    CarryTo(Aim("Canvas/T1"));
    Release(Aim("Canvas/T1"));
    StepSeconds(1.2);
    // Reaching the finish shows that the tap, the hit and the reaction all got through without a
    // guide.
    EXPECT_TRUE(Item()->isFinish);
}

TEST_F(DragItemPlacementTest, AClickControlTellsATapFromADrag) {
    struct Case {
        float travel;
        int clicks;
    };
    // A wobble of 6 pixels still counts as a tap, while 40 pixels is a drag. The test pins these
    // two distances, not the exact limit between them.
    const Case cases[] = {{0, 1}, {6, 1}, {40, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(""));
        auto* ctrl = Find("Canvas/T1")->AddComponent<seaside::DragItemClickCtrl>();
        // The image gives the node something for the pointer to hit.
        Find("Canvas/T1")->AddComponent<sea::UiImage>();
        int clicks = 0;
        ctrl->clickEvent.AddListener([&clicks] { ++clicks; });
        const sea::Vec2 at = Aim("Canvas/T1");
        Press(at);
        // Travel comes in two halves, so 40 pixels goes by way of 20, and the release is at the
        // far end.
        Move(at + sea::Vec2{c.travel / 2, 0});
        Move(at + sea::Vec2{c.travel, 0});
        Release(at + sea::Vec2{c.travel, 0});
        EXPECT_EQ(clicks, c.clicks) << c.travel;
    }
}

}  // namespace
}  // namespace dragtest
