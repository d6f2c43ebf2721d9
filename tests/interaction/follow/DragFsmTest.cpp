#include <string>

#include "FollowScene.h"
#include "interaction/DragOneTime.h"
#include "interaction/TriggerActivation.h"
#include "interaction/UIDragFSM.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace followtest {
namespace {

using seaside::DragOneTime;
using seaside::TriggerActivation;
using seaside::UIDragFSM;

// A grilled fish on a plate that is dropped on people; a decoy activation on the default layer
// lies under the person (found first by an unmasked check), the person is on layer "People".
std::string Meal(const std::string& fishFields) {
    return R"({"name": "Plate", "rect": {"pos": [-500, -200], "size": [300, 200]}, "children": [
        {"name": "Fish", "rect": {"pos": [40, 20], "size": [100, 60]},
         "components": [{"type": "Image"}, {"type": "UIDragFSM", "isTriggerWithDragEnd": true,
                         "ResetPosWhenDragEnd": true, "UseStartPos": true)" +
           (fishFields.empty() ? "" : ", " + fishFields) + R"(}]}]},
      {"name": "Decoy", "rect": {"pos": [400, 100], "size": [300, 300]},
       "components": [{"type": "BoxCollider2D", "size": [300, 300]}, {"type": "TriggerActivation"}]},
      {"name": "Dad", "layer": "People", "rect": {"pos": [400, 100], "size": [200, 200]},
       "components": [{"type": "BoxCollider2D", "size": [200, 200]}, {"type": "TriggerActivation"}]})";
}

class DragFsmTest : public FollowTest {
  protected:
    // Records every activation of the decoy and of the person with what hit them and where.
    void Listen() {
        for (const char* who : {"Canvas/Decoy", "Canvas/Dad"}) {
            sea::Node* self = Find(who);
            Get<TriggerActivation>(who)->triggerEvent.AddListener([this, self](sea::Vec3 p, sea::Node* by) {
                Record().push_back({self->Name() + "<-" + (by ? by->Name() : "?"), Now()});
                hitAt = p;
            });
        }
    }
    sea::Vec3 hitAt{};
};

TEST_F(DragFsmTest, ADropActivatesThePersonUnderTheFishWhereItWasLetGoAndTheFishGoesHome) {
    const struct {
        const char* mask;
        sea::Vec3 to;
        const char* hit;
    } cases[] = {
        {R"("People")", {4.3f, 1.2f, 0}, "Dad<-Fish"},  // the decoy is off the mask
        {"0", {4.3f, 1.2f, 0}, "Decoy<-Fish"},          // unmasked: the first activation found
        {R"("People")", {-1, 3, 0}, nullptr},           // dropped on nobody
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        Record().clear();
        ASSERT_TRUE(LoadCanvas(Meal(std::string(R"("castLayerMask": )") + c.mask)));
        Step();
        Listen();
        sea::Node* fish = Find("Canvas/Plate/Fish");
        Drag("Canvas/Plate/Fish", Px(c.to), 8);
        if (c.hit) {
            ASSERT_EQ(Record().size(), 1u);
            EXPECT_EQ(Record()[0].what, c.hit);
            EXPECT_NEAR(hitAt.x, c.to.x, 0.02f);  // where it was dropped, not its home
            EXPECT_NEAR(hitAt.y, c.to.y, 0.02f);
        } else {
            EXPECT_TRUE(Record().empty());
        }
        EXPECT_NEAR(fish->AnchoredPosition().x, 40, 1e-3f);
        EXPECT_NEAR(fish->AnchoredPosition().y, 20, 1e-3f);
        EXPECT_FALSE(Get<UIDragFSM>("Canvas/Plate/Fish")->isDraging);
    }
}

TEST_F(DragFsmTest, WhileDraggedTheFishRisesToItsCanvasAndReturnsToItsParentAfter) {
    ASSERT_TRUE(LoadCanvas(Meal(R"("TopLayerWhenDrag": true, "isTriggerWithDragEnd": false)")));
    Step();
    Listen();
    sea::Node* fish = Find("Canvas/Plate/Fish");
    Press("Canvas/Plate/Fish");
    for (int k = 1; k <= 5; ++k) Move(Px({-4.0f + 0.5f * float(k), 0, 0}));
    EXPECT_EQ(fish->Parent(), Find("Canvas"));
    EXPECT_TRUE(fish->GetComponent<UIDragFSM>()->isDraging);
    EXPECT_NEAR(fish->Position().x, -1.5f, 0.02f);
    Release(Px({-1.5f, 0, 0}));
    EXPECT_EQ(fish->Parent(), Find("Canvas/Plate"));
    EXPECT_NEAR(fish->AnchoredPosition().x, 40, 1e-3f);
    EXPECT_TRUE(Record().empty());
}

TEST_F(DragFsmTest, FollowingWithoutDragEventsChecksUntilTheRelease) {
    ASSERT_TRUE(LoadCanvas(Meal(R"("castLayerMask": "People", "isTriggerWithDragEnd": false)")));
    Step();
    Listen();
    auto* drag = Get<UIDragFSM>("Canvas/Plate/Fish");
    Press(Px({-2, 3, 0}));
    drag->FollowMouseStart();
    Move(Px({4.3f, 1.2f, 0}));
    EXPECT_NEAR(Find("Canvas/Plate/Fish")->Position().x, 4.3f, 0.02f);
    EXPECT_GE(Count("Dad<-Fish"), 1);
    Release(Px({4.3f, 1.2f, 0}));
    EXPECT_FALSE(drag->followMouse);
}

// A box whose sequence waits for it to be dragged to the basket, then tells the probe.
std::string Basket(const std::string& stepFields) {
    return R"({"name": "Box", "rect": {"pos": [-500, 0], "size": [120, 120]},
        "components": [{"type": "Image"}, {"type": "UIInteractiveManager"}],
        "children": [{"name": "Steps", "components": [
          {"type": "DragOneTime")" +
           (stepFields.empty() ? "" : ", " + stepFields) + R"(},
          {"type": "SendMessageOneTime", "triggerGO": "Probe", "messageName": "Play"},
          {"type": "UIInteractiveItem"}]}]},
      {"name": "Basket", "rect": {"pos": [500, 0], "size": [200, 200]}})";
}

TEST_F(DragFsmTest, DragOneTimeGrowsInThenReachesItsPlaceOnceAndKeepsItThroughTheDrop) {
    ASSERT_TRUE(LoadCanvas(Basket(R"("targetPosGO": "Canvas/Basket", "targetDistance": 1.5)")));
    Step();
    sea::Node* box = Find("Canvas/Box");
    EXPECT_LT(box->LocalScale().x, 0.1f);
    StepSeconds(0.55);
    EXPECT_NEAR(box->LocalScale().x, 1, 1e-4f);

    Press("Canvas/Box");
    const sea::Vec2 from = Aim("Canvas/Box"), to = Aim("Canvas/Basket");
    for (int k = 1; k <= 10; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / 10));
    EXPECT_EQ(LogCount("InArea"), 1);
    auto* step = Get<DragOneTime>("Canvas/Box/Steps");
    EXPECT_FALSE(step->CanUsed);
    EXPECT_FALSE(Get<UIDragFSM>("Canvas/Box")->Enabled());
    StepSeconds(0.55);
    const sea::Vec3 basket = Find("Canvas/Basket")->Position();
    EXPECT_NEAR(box->Position().x, basket.x, 1e-3f);
    EXPECT_EQ(Count("Play"), 1);
    // The drop comes after dragging was switched off: the box is not sent home.
    Release(to);
    Step();
    EXPECT_NEAR(box->Position().x, basket.x, 1e-3f);
    EXPECT_EQ(LogCount("InArea"), 1);
}

TEST_F(DragFsmTest, DragOneTimeWithoutAPlaceSaysSoAndNeverCompletes) {
    ASSERT_TRUE(LoadCanvas(Basket("")));
    Step();
    EXPECT_EQ(LogCount("trigger is null"), 1);
    StepSeconds(0.55);
    Drag("Canvas/Box", "Canvas/Basket", 10);
    StepSeconds(0.6);
    EXPECT_EQ(Count("Play"), 0);
    EXPECT_EQ(LogCount("InArea"), 0);
    // The drag component was added, dragging works, and the box went home at the drop.
    EXPECT_NEAR(Find("Canvas/Box")->AnchoredPosition().x, -500, 1e-3f);
}

TEST_F(DragFsmTest, DragOneTimeTakesTheTargetWidthAsItIsWhenNoRadiusIsGiven) {
    // Unlike the follow step, the width is not scaled to world units: scenes give a radius.
    const struct { float given, expected; } cases[] = {{0, 200}, {-1, 200}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ASSERT_TRUE(LoadCanvas(
            Basket(R"("targetPosGO": "Canvas/Basket", "targetDistance": )" + std::to_string(c.given))));
        Step();
        EXPECT_FLOAT_EQ(Get<DragOneTime>("Canvas/Box/Steps")->targetDistance, c.expected);
    }
}

}  // namespace
}  // namespace followtest
