// The drag item on a track, driven by scripted pointer input: progress by segment, one segment per
// frame, the finger's reach, the segment kept between drags, a track too short to move on, the end
// target's reaction and finish, and the guide that travels the track.
#include <cmath>
#include <string>
#include <vector>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "interaction/DragItemAnimLauncher.h"
#include "interaction/DragItemMovementTrack.h"
#include "interaction/DragItemMovementTrackGuide.h"
#include "interaction/ItemActionTrigger.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using seaside::DragItemMovementTrack;

// Five points along y = 0 from x = -600 to 600 UI units (four segments of 3 world units), the
// item resting on the first, an end target on the last, and a guide picture.
std::string TrackScene(const std::string& itemFields, const std::string& points = "") {
    const std::string defaultPoints = R"(
        {"name": "P0", "rect": {"pos": [-600, 0], "size": [10, 10]}},
        {"name": "P1", "rect": {"pos": [-300, 0], "size": [10, 10]}},
        {"name": "P2", "rect": {"pos": [0, 0], "size": [10, 10]}},
        {"name": "P3", "rect": {"pos": [300, 0], "size": [10, 10]}},
        {"name": "P4", "rect": {"pos": [600, 0], "size": [10, 10]}})";
    return seatest::CanvasScene(R"(
        {"name": "Track", "rect": {"size": [10, 10]}, "children": [)" +
                                (points.empty() ? defaultPoints : points) + R"(]},
        {"name": "Home", "rect": {"pos": [-600, 0], "size": [10, 10]}, "children": [
          {"name": "Rake", "rect": {"size": [120, 120]},
           "components": [{"type": "Image"},
                          {"type": "DragItemMovementTrack", "AutoPlay": true, "movePosParent": "Canvas/Track")" +
                                (itemFields.empty() ? "" : ", " + itemFields) + R"(},
                          {"type": "ItemActionTrigger", "targetTrans": ["Canvas/End"], "isShowGuide": false}]}]},
        {"name": "End", "rect": {"pos": [630, 0], "size": [80, 80]}},
        {"name": "Guide", "rect": {"size": [10, 10]},
         "components": [{"type": "DragItemMovementTrackGuide", "dragItem": "Canvas/Home/Rake",
                         "guideItem": "Canvas/Guide/Hand", "moveTime": 0.5}],
         "children": [{"name": "Hand", "rect": {"size": [60, 60]}}]}
    )");
}

class TrackTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        DragItemMovementTrack::oneItemDraging = false;
        seaside::DragItem::oneItemDraging = false;
        seaside::DragGuideLink::Link({nullptr, nullptr, [] {}});
    }
    void TearDown() override { seaside::DragGuideLink::Link({}); }

    bool Load(const std::string& itemFields = "", const std::string& points = "") {
        if (!LoadSceneJson(TrackScene(itemFields, points))) return false;
        Step();
        item_ = Item();
        return item_ != nullptr;
    }
    DragItemMovementTrack* Item() {
        sea::Node* n = Find("Canvas/Home/Rake");
        if (!n) n = Find("Canvas/Rake");
        return n ? n->GetComponent<DragItemMovementTrack>() : nullptr;
    }
    /// A screen point `ui` design units from the canvas centre.
    sea::Vec2 At(float x, float y) const {
        return sea::ScreenPoints::WorldToScreen({x * 0.01f, y * 0.01f, 0});
    }
    float ItemX() const { return item_->GetNode().Position().x * 100.0f; }
    float ItemY() const { return item_->GetNode().Position().y * 100.0f; }

    sea::Ref<DragItemMovementTrack> item_;
};

TEST_F(TrackTest, ValueGrowsBySegmentAlongAFivePointTrack) {
    ASSERT_TRUE(Load());
    Press("Canvas/Home/Rake");
    const float middles[] = {-450, -150, 150, 450};
    const float values[] = {0, 1.0f / 3, 2.0f / 3, 1};
    float x = -600;
    for (int segment = 0; segment < 4; ++segment) {
        // Small steps, so the search keeps up with the finger.
        for (; x < middles[segment]; x += 50) Move(At(x, 40));
        Move(At(middles[segment], 40));
        EXPECT_EQ(item_->movePosIndex, segment);
        EXPECT_NEAR(item_->value, values[segment], 1e-6);
        // On the track, under the finger's x.
        EXPECT_NEAR(ItemX(), middles[segment], 1.0);
        EXPECT_NEAR(ItemY(), 0, 1e-3);
    }
    EXPECT_TRUE(Logs().Contains("movePosIndex:3"));
}

TEST_F(TrackTest, AFarJumpAdvancesOneSegmentPerFrame) {
    ASSERT_TRUE(Load(R"("maxDistance": -1)"));
    Press("Canvas/Home/Rake");
    Move(At(590, 0));  // from the start to the far end in one frame
    EXPECT_EQ(item_->movePosIndex, 1);
    std::vector<int> seen;
    for (int k = 0; k < 3; ++k) {
        Move(At(590, 0));
        seen.push_back(item_->movePosIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 3}));
    EXPECT_NEAR(ItemX(), 590, 1.0);
    EXPECT_FLOAT_EQ(item_->value, 1);
}

TEST_F(TrackTest, TheFingerMustStayNearTheTrack) {
    struct Case {
        const char* fields;
        bool follows;
    };
    for (const Case c : {Case{R"("maxDistance": 50)", false}, Case{R"("maxDistance": -1)", true}}) {
        SCOPED_TRACE(c.fields);
        ASSERT_TRUE(Load(c.fields));
        Press("Canvas/Home/Rake");
        for (float x = -600; x <= -500; x += 25) Move(At(x, 10));
        const float before = ItemX();
        for (float x = -500; x <= -400; x += 25) Move(At(x, 60));  // 60 UI units off the track
        if (c.follows) {
            EXPECT_NEAR(ItemX(), -400, 1.0) << "follows the nearest point however far the finger is";
        } else {
            EXPECT_NEAR(ItemX(), before, 1e-3) << "stays where it was";
        }
        EXPECT_NEAR(ItemY(), 0, 1e-3);
        Release(At(-400, 60));
        StepSeconds(0.3);
    }
}

TEST_F(TrackTest, TheNextDragSearchesAroundThePreviousSegment) {
    ASSERT_TRUE(Load(R"("maxDistance": -1)"));
    Press("Canvas/Home/Rake");
    for (float x = -600; x <= 200; x += 50) Move(At(x, 0));
    ASSERT_EQ(item_->movePosIndex, 2);
    Release(At(200, 0));
    StepSeconds(0.4);
    // Home again, on the first point, but the segment is remembered.
    EXPECT_NEAR(ItemX(), -600, 1e-2);
    EXPECT_EQ(item_->movePosIndex, 2);
    Press("Canvas/Home/Rake");  // right on segment 0, but only 1..3 are in reach
    EXPECT_EQ(item_->movePosIndex, 1);
    Move(At(-580, 0));
    EXPECT_EQ(item_->movePosIndex, 0);
}

TEST_F(TrackTest, ATrackOfOnePointNeverMovesButTheReleaseIsHandled) {
    ASSERT_TRUE(Load("", R"({"name": "P0", "rect": {"pos": [-600, 0], "size": [10, 10]}})"));
    Press("Canvas/Home/Rake");
    for (float x = -600; x <= -300; x += 50) Move(At(x, 0));
    EXPECT_TRUE(item_->isPickUp);
    EXPECT_NEAR(ItemX(), -600, 1e-2);
    Release(At(-300, 0));
    EXPECT_FALSE(item_->isPickUp);
    EXPECT_EQ(item_->GetNode().Parent(), Find("Canvas/Home"));
}

TEST_F(TrackTest, TheEndTargetReactsAndTheReleaseFinishes) {
    ASSERT_TRUE(Load(R"("maxDistance": -1)"));
    Find("Canvas/End")->AddComponent<seaside::DragItemAnimLauncher>();
    std::vector<std::string> events;
    item_->ChildActionStartEvent.AddListener([&] { events.push_back("start"); });
    item_->ChildActionStopEvent.AddListener([&] { events.push_back("stop"); });
    item_->finEvent.AddListener([&] { events.push_back("fin"); });
    item_->GetItemActionTrigger()->triggerEvent.AddListener(
        [&](sea::Node* n) { events.push_back("hit:" + n->Name()); });
    Press("Canvas/Home/Rake");
    for (float x = -600; x <= 640; x += 40) Move(At(x, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "hit:End"}));
    EXPECT_TRUE(item_->isInAction) << "the default reaction freezes the item";
    Release(At(640, 0));
    StepSeconds(1.5);  // the reaction's second, then home with no target left
    EXPECT_EQ(events, (std::vector<std::string>{"start", "hit:End", "stop", "fin", "stop"}));
    EXPECT_TRUE(item_->isFinish);
    // The free drag items never see a track item.
    EXPECT_EQ(item_->GetNode().GetComponent<seaside::DragItem>(), nullptr);
    EXPECT_FALSE(seaside::DragItem::oneItemDraging);
}

TEST_F(TrackTest, TheGuideTravelsThereAndBackAndHidesWhileCarried) {
    ASSERT_TRUE(Load());
    Step(2);  // the guide's path starts on the frame after its set-up
    auto* guide = Get<seaside::DragItemMovementTrackGuide>("Canvas/Guide");
    ASSERT_EQ(guide->posArray.size(), 9u);
    std::vector<std::string> names;
    for (auto& p : guide->posArray) names.push_back(p->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P3", "P2", "P1", "P0"}));
    sea::Node* hand = Find("Canvas/Guide/Hand");
    // Legs of 0.5 s: P0 (held), P1, P2, P3, P4, P3 ... at the ends of successive legs.
    std::vector<int> xs;
    for (int leg = 0; leg < 7; ++leg) {
        StepSeconds(0.5);
        xs.push_back(int(std::lround(hand->Position().x * 100.0f / 300.0f)));
    }
    EXPECT_EQ(xs, (std::vector<int>{-2, -1, 0, 1, 2, 1, 0}));
    Press("Canvas/Home/Rake");
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*Find("Canvas/Guide")), 0);
    Release(At(-600, 0));
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*Find("Canvas/Guide")), 1);
}

}  // namespace
