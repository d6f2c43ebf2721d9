// Carrying goods into an inventory with scripted pointer input: a full round of two goods with the
// steps, parents and reports along the way, the end of the step once no good is left, a release
// while carrying, two goods under the hand at once, and a good entering while another still flies.
#include <algorithm>
#include <string>
#include <vector>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "interaction/ItemCarry.h"
#include "interaction/ItemEntersInventory.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace {

using seaside::ItemCarry;
using seaside::UIInteractiveManager;

std::vector<std::string>& Record() {
    static std::vector<std::string> lines;
    return lines;
}

// The hand picture: records the grab and open messages it is told.
class HandProbe : public sea::Component {
  public:
    void AnimPlay() { Record().push_back("close"); }
    void AnimStop() { Record().push_back("open"); }
};

// Tongs resting at the left with a carry step on a child, two goods in the middle, a basket on the
// right, the watcher that ends the step, and a flow sequence it moves on.
std::string CarryScene(float good1X = 200) {
    return seatest::CanvasScene(R"(
        {"name": "ToolHome", "rect": {"pos": [-600, -200], "size": [10, 10]}, "children": [
          {"name": "Tongs", "rect": {"size": [120, 120]},
           "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
           "children": [
             {"name": "Picture", "rect": {"size": [120, 120]}, "components": [{"type": "HandProbe"}]},
             {"name": "Carry", "rect": {"size": [10, 10]},
              "components": [{"type": "ItemCarry", "followStartType": "ClickStart",
                              "Hand": "Canvas/ToolHome/Tongs/Picture", "InventoryGO": "Canvas/Basket",
                              "myTriggerCheck": {"targetTriggers": ["Canvas/Goods/Good0", "Canvas/Goods/Good1"]},
                              "myTriggerCheck2": {"targetTriggers": ["Canvas/Basket"]}}]}]}]},
        {"name": "Goods", "rect": {"size": [10, 10]}, "children": [
          {"name": "Good0", "rect": {"pos": [-100, 100], "size": [100, 100]}, "components": [{"type": "Image"}]},
          {"name": "Good1", "rect": {"pos": [)" +
                                std::to_string(good1X) +
                                R"(, 100], "size": [100, 100]}, "components": [{"type": "Image"}]}]},
        {"name": "Basket", "rect": {"pos": [600, -200], "size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "ItemEntersInventory", "Entranc": "Canvas/Basket/Mouth",
                         "Inner": "Canvas/Basket/Inner", "soundName": "pop"}],
         "children": [{"name": "Mouth", "rect": {"pos": [0, 80], "size": [10, 10]}},
                      {"name": "Inner", "rect": {"pos": [0, -20], "size": [10, 10]}}]},
        {"name": "Flow", "rect": {"size": [10, 10]},
         "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": true}],
         "children": [{"name": "Wait", "components": [{"type": "UIInteractiveTriggerItem"}]},
                      {"name": "Then", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "Watcher", "components": [{"type": "ItemDrag2Inventory", "StartBtn": "Canvas/Flow",
                                            "Hand": "Canvas/ToolHome/Tongs", "GoodsParent": "Canvas/Goods",
                                            "Inventory": "Canvas/Basket"}]}
    )");
}

class ItemCarryTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        if (!r.Find("HandProbe"))
            r.Add<HandProbe, sea::Component>("HandProbe")
                .Method("AnimPlay", &HandProbe::AnimPlay)
                .Method("AnimStop", &HandProbe::AnimStop);
        Record().clear();
        ASSERT_TRUE(seatest::UseSounds(*this, {"doudou", "pop", "hecai"}));
    }
    bool Load(float good1X = 200) {
        if (!LoadSceneJson(CarryScene(good1X))) return false;
        Step();
        carry_ = Get<ItemCarry>("Canvas/ToolHome/Tongs/Carry");
        tongs_ = Get<UIInteractiveManager>("Canvas/ToolHome/Tongs");
        return carry_.Alive() && tongs_.Alive();
    }
    /// Presses on the tongs and starts their step, as a press relay in a level would.
    void PickUpTongs() {
        Press("Canvas/ToolHome/Tongs");
        tongs_->Play();
        Step();
    }
    /// Moves the held pointer in small steps to the centre of a node.
    void Glide(const std::string& path) {
        const sea::Vec2 from = sea::ScreenPoints::WorldToScreen(
            Find("Canvas/ToolHome/Tongs") ? Find("Canvas/ToolHome/Tongs")->Position() : sea::Vec3{});
        const sea::Vec2 to = Aim(path);
        for (int k = 1; k <= 12; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / 12));
    }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const auto& e : TraceEvents("sound")) n += e.value("name", "") == name;
        return n;
    }

    sea::Ref<ItemCarry> carry_;
    sea::Ref<UIInteractiveManager> tongs_;
};

TEST_F(ItemCarryTest, TwoGoodsGoIntoTheBasketAndTheStepEndsOnce) {
    ASSERT_TRUE(Load());
    auto* basket = Get<seaside::ItemEntersInventory>("Canvas/Basket");
    int stored = 0;
    basket->finishEvent.AddListener([&] { ++stored; });
    PickUpTongs();
    EXPECT_EQ(carry_->currentStep, 1);
    EXPECT_EQ(Record(), std::vector<std::string>{"open"});

    for (int k = 0; k < 2; ++k) {
        const std::string good = "Canvas/Goods/Good" + std::to_string(k);
        SCOPED_TRACE(good);
        sea::Node* node = Find(good);
        ASSERT_NE(node, nullptr);
        Glide(good);
        EXPECT_EQ(carry_->currentStep, 2);
        EXPECT_EQ(node->Parent(), Find("Canvas/ToolHome/Tongs")) << "held by the hand";
        EXPECT_TRUE(Get<seaside::ViewItemDisplay>("Canvas/Basket")->isShowing());
        StepSeconds(0.6);  // the grab, and the basket pops in
        Glide("Canvas/Basket");
        EXPECT_EQ(carry_->currentStep, 3);
        StepSeconds(0.25);
        EXPECT_EQ(node->Parent(), Find("Canvas/Basket/Inner"));
        StepSeconds(0.3);
        EXPECT_EQ(stored, k + 1);
        StepSeconds(1.2);
        EXPECT_EQ(Find("Canvas/Basket/Inner/Good" + std::to_string(k)), nullptr) << "gone once stored";
        // Looking again 1.5 s after the delivery, unless that was the last good and the step ended.
        EXPECT_EQ(carry_->currentStep, k == 0 ? 1 : 3);
    }
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(Sounds("pop"), 2);
    EXPECT_EQ(Sounds("hecai"), 1);
    EXPECT_EQ(Get<UIInteractiveManager>("Canvas/Flow")->currentIndex, 1) << "the flow moved on once";
    EXPECT_FALSE(tongs_->isPlaying()) << "the hand's sequence moved on";
    EXPECT_FALSE(carry_->isActive);
    EXPECT_EQ(std::count(Record().begin(), Record().end(), "close"), 2);
    // A late report changes nothing.
    basket->finishEvent.Invoke();
    EXPECT_EQ(Get<UIInteractiveManager>("Canvas/Flow")->currentIndex, 1);
    EXPECT_EQ(Sounds("hecai"), 1);
}

TEST_F(ItemCarryTest, LiftingTheFingerSendsTheGoodBackAndEndsTheStep) {
    ASSERT_TRUE(Load());
    PickUpTongs();
    Glide("Canvas/Goods/Good0");
    ASSERT_EQ(carry_->currentStep, 2);
    StepSeconds(0.3);  // the grab itself is not interrupted
    const int doudouBefore = Sounds("doudou");
    Release(Aim("Canvas/Goods/Good1"));
    EXPECT_FALSE(carry_->isActive);
    EXPECT_EQ(Find("Canvas/ToolHome/Tongs")->LocalPosition().x, 0) << "a click-started hand goes home";
    StepSeconds(0.55);
    sea::Node* good = Find("Canvas/Goods/Good0");
    ASSERT_NE(good, nullptr) << "back under its old parent";
    EXPECT_NEAR(good->LocalPosition().x, -100, 1e-3);
    EXPECT_NEAR(good->LocalPosition().y, 100, 1e-3);
    EXPECT_EQ(Sounds("doudou"), doudouBefore + 1);
    EXPECT_FALSE(Get<seaside::ViewItemDisplay>("Canvas/Basket")->isShowing());
    EXPECT_TRUE(tongs_->isFinish) << "the one-step sequence went on exactly once, to its end";
    StepSeconds(2);
    EXPECT_EQ(carry_->currentStep, 2) << "no look is scheduled for an ended step";
}

TEST_F(ItemCarryTest, TwoGoodsUnderTheHandGiveOneGrab) {
    ASSERT_TRUE(Load(-100));  // Good1 lies on Good0
    PickUpTongs();
    Glide("Canvas/Goods/Good0");
    ASSERT_EQ(carry_->currentStep, 2);
    StepSeconds(0.3);
    Move(Aim("Canvas/Goods/Good1") + sea::Vec2{1, 30});  // still over the other good, moved far enough
    const int held = int(Find("Canvas/ToolHome/Tongs")->ChildCount()) - 2;  // picture and step
    EXPECT_EQ(held, 1);
    EXPECT_EQ(Find("Canvas/Goods")->ChildCount(), 1u);
}

TEST_F(ItemCarryTest, AGoodStillFlyingInIsFinishedAtOnceAndReportedOnce) {
    ASSERT_TRUE(Load());
    auto* basket = Get<seaside::ItemEntersInventory>("Canvas/Basket");
    int stored = 0;
    basket->finishEvent.AddListener([&] { ++stored; });
    basket->Enter(Find("Canvas/Goods/Good0"));
    Step(3);
    basket->Enter(Find("Canvas/Goods/Good1"));
    EXPECT_EQ(stored, 1);
    Step();
    EXPECT_EQ(Find("Canvas/Basket/Good0"), nullptr);
    StepSeconds(1.2);
    EXPECT_EQ(stored, 2);
    // A good that has reported already is not reported again by the next entry.
    ASSERT_TRUE(LoadSceneJson(CarryScene()));
    Step();
    basket = Get<seaside::ItemEntersInventory>("Canvas/Basket");
    stored = 0;
    basket->finishEvent.AddListener([&] { ++stored; });
    basket->Enter(Find("Canvas/Goods/Good0"));
    StepSeconds(0.45);  // stored and reported, still waiting out its half second
    EXPECT_EQ(stored, 1);
    basket->Enter(Find("Canvas/Goods/Good1"));
    EXPECT_EQ(stored, 1);
    StepSeconds(1);
    EXPECT_EQ(stored, 2);
}

}  // namespace
