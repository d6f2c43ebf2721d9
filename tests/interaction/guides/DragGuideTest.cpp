/*
 * Checks the hints that show how a waiting item is to be dragged: a hand laid on the item, a group
 * that switches the hints of its items on, and a bounce of the item itself. Scenes are joined from
 * JSON pieces: a guide with its hand, a shared target and the items under test. The tests set
 * isActive and isInAction directly, then step frames before looking, because the hints respond as
 * frames pass.
 */
#include <string>

#include "../../ui/sequences/SequenceFixture.h"
#include "interaction/DragItem.h"
#include "interaction/DragItemGuide.h"
#include "interaction/DragItemGuide2.h"
#include "interaction/DragItemGuideGroup.h"
#include "interaction/Guide.h"
#include "interaction/ItemActionTrigger.h"
#include "interaction/register.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"

namespace seqtest {
namespace {

using seaside::DragItem;
using seaside::DragItemGuide2;

// The guide finds its parts by full scene path, so renaming or moving a child means changing the
// matching field too.
const char* kGuideNode = R"({"name": "Guide", "rect": {"size": [1920, 1080]},
     "components": [{"type": "Guide", "hand": "Canvas/Guide/Hand", "ClickPosition": "Canvas/Guide/Area",
                     "arrow": "Canvas/Guide/Arrow"}],
     "children": [{"name": "Hand", "rect": {"size": [50, 50]}}, {"name": "Arrow", "rect": {"size": [50, 50]}},
                  {"name": "Area", "rect": {"size": [100, 100]}}]})";

// A drag item with a hand hint and a trigger child aiming at one target.
std::string Item(const std::string& name, float x, const std::string& hintFields = "") {
    // The text begins with a comma because it is appended to nodes already in the list; that also
    // lets several items be chained with +.
    return R"(, {"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [100, 100]}, "components": [{"type": "Image"},
            {"type": "DragItem", "ChangeTopCanvasWhenDrag": false}, {"type": "DragItemGuide2")" +
           (hintFields.empty() ? "" : ", " + hintFields) + R"(}],
         "children": [{"name": "Trigger", "components": [{"type": "ItemActionTrigger",
                       "targetTrans": ["Canvas/Target"]}]}]})";
}

class DragGuideTest : public SequenceFixture {
  protected:
    void SetUp() override {
        SequenceFixture::SetUp();
        // The interaction types must be registered before Load, since the scene names them.
        seaside::RegisterInteraction(sea::TypeRegistry::Instance());
    }
    bool LoadItems(const std::string& items) {
        return Load(std::string(kGuideNode) +
                    R"(, {"name": "Target", "rect": {"pos": [500, 0], "size": [100, 100]}})" + items);
    }
    DragItem* ItemAt(const std::string& name) { return Get<DragItem>("Canvas/" + name); }
    sea::Node* Hand() { return Find("Canvas/Guide/Hand"); }
};

// "ShowGuide": false is passed on to the trigger but does not keep this hint from showing the
// hand, as the check after activation proves.
TEST_F(DragGuideTest, TheHintHandsItsSettingsToTheTriggerAndHoldsTheHandOnAWaitingItem) {
    ASSERT_TRUE(LoadItems(Item("Shell", -400, R"("ShowGuide": false, "guideTypeIsHand": true)")));
    Step();
    auto* trigger = Get<seaside::ItemActionTrigger>("Canvas/Shell/Trigger");
    EXPECT_FALSE(trigger->isShowGuide);
    EXPECT_TRUE(trigger->guideTypeIsHand);
    EXPECT_EQ(Get<DragItemGuide2>("Canvas/Shell")->itemActionTrigger.Get(), trigger);

    ItemAt("Shell")->isActive = true;
    Step(2);
    EXPECT_TRUE(Hand()->ActiveSelf());
    EXPECT_NEAR(Hand()->Position().x, Find("Canvas/Shell")->Position().x, 1e-4);

    // No target left: no hand any more.
    Get<seaside::Guide>("Canvas/Guide")->End();
    // End has just been called and no frame has passed since, so the targets are gone before the
    // hint runs again. The hand must then stay hidden.
    trigger->targetTrans.clear();
    Step(2);
    EXPECT_FALSE(Hand()->ActiveSelf());
}

// The result depends on the order of activation. With I1 active alone the hints read "010"; when
// I0 becomes active it is the first active item and gets its hint, but I1's is not taken back,
// giving "110".
TEST_F(DragGuideTest, AGroupEnablesTheFirstActiveItemsHintAndLeavesItOn) {
    ASSERT_TRUE(LoadItems(Item("I0", -600) + Item("I1", -300) + Item("I2", 0) +
                          R"(, {"name": "Group", "components": [{"type": "DragItemGuideGroup", "items": [
                              {"path": "Canvas/I0", "type": "DragItem"}, {"path": "Canvas/I1", "type": "DragItem"},
                              {"path": "Canvas/I2", "type": "DragItem"}]}]})"));
    Step(2);
    // Writes one digit per item in list order, 1 for an enabled hint, so a mismatch shows the
    // state of all three at once.
    auto hints = [this] {
        std::string s;
        for (const char* n : {"Canvas/I0", "Canvas/I1", "Canvas/I2"})
            s += Find(n)->GetComponent<DragItemGuide2>()->Enabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(hints(), "000");
    ItemAt("I1")->isActive = true;
    Step(2);
    EXPECT_EQ(hints(), "010");
    ItemAt("I0")->isActive = true;
    Step(2);
    EXPECT_EQ(hints(), "110");
}

// The item is active in both halves, so isInAction is the only difference between holding still
// and bouncing.
TEST_F(DragGuideTest, ABounceHintSkipsItemsInAction) {
    ASSERT_TRUE(
        LoadItems(R"(, {"name": "Crab", "rect": {"size": [100, 100]}, "components": [{"type": "Image"},
            {"type": "DragItem", "ChangeTopCanvasWhenDrag": false}, {"type": "DragItemGuide"}]})"));
    Step();
    DragItem* item = ItemAt("Crab");
    item->isActive = true;
    item->isInAction = true;
    float most = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Keeps the largest departure from scale 1 in either direction. A bounce passes through
        // its normal size, so a single sample could miss it.
        most = std::max(most, std::abs(Find("Canvas/Crab")->LocalScale().x - 1));
    }
    EXPECT_LT(most, 1e-4);
    item->isInAction = false;
    // Time for a bounce to come round once the item is free, before the 30 frames that look for
    // it.
    StepSeconds(3.1);
    most = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        most = std::max(most, std::abs(Find("Canvas/Crab")->LocalScale().x - 1));
    }
    EXPECT_GT(most, 0.02);
}

}  // namespace
}  // namespace seqtest
