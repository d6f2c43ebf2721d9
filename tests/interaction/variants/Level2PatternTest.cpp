// End to end through the pointer: the pattern the level scenes use for stones, wood and fish
// pieces. Each item is a DragItem with an ItemActionTrigger aimed at its slot and a
// DragItemTrigger1Time_Display; each slot a DragItemAnimLauncher with an ItemFinish; the group a
// StepFinish, and a RepeatedlyDragItemToChange pulses the items still to be placed.
#include "VariantScene.h"
#include "interaction/ItemFinish.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "ui/UIScaleAnim.h"

namespace varianttest {
namespace {

std::string Stone(int n, int y) {
    const std::string s = std::to_string(n);
    const std::string item = "Canvas/Stones/Items/Stone" + s;
    const std::string slot = "Canvas/Stones/Slots/Slot" + s;
    return R"({"name": "Stone)" + s + R"(", "rect": {"pos": [-300, )" + std::to_string(y) +
           R"(], "size": [100, 100]},
      "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
        {"type": "ItemActionTrigger", "targetTrans": [")" + slot + R"("], "isShowGuide": false,
         "triggerEvent": [{"target": ")" + item + R"(", "component": "DragItemTrigger1Time_Display", "method": "Action"},
                          {"target": ")" + slot + R"(", "component": "TriggerActivation", "method": "Activation"}]},
        {"type": "DragItemTrigger1Time_Display", "triggerPos": ")" + slot + R"(", "fadeTime": 0.3,
         "goNew": "Canvas/Stones/Placed)" + s + R"("},
        {"type": "UIScaleAnim", "autoStart": false}]})";
}

std::string Slot(int n, int y) {
    return R"({"name": "Slot)" + std::to_string(n) + R"(", "rect": {"pos": [300, )" + std::to_string(y) +
           R"(], "size": [100, 100]},
      "components": [{"type": "DragItemAnimLauncher"}, {"type": "TriggerActivation"}, {"type": "ItemFinish"}]})";
}

std::string PatternScene() {
    return R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {"size": [1920, 1080]},
       "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1920, 1080]}],
       "children": [
         {"name": "Stones", "components": [
            {"type": "StepFinish", "finishMessage": {"TargetGO": "Canvas/Probe", "MessageName": "Play"}},
            {"type": "RepeatedlyDragItemToChange", "DragItemParent": "Canvas/Stones/Items"}],
          "children": [
            {"name": "Slots", "children": [)" +
           Slot(1, 0) + ", " + Slot(2, 250) + R"(]},
            {"name": "Items", "children": [)" +
           Stone(1, 0) + ", " + Stone(2, 250) + R"(]},
            {"name": "Placed1"}, {"name": "Placed2"}]},
         {"name": "Probe", "components": [{"type": "VariantProbe"}]}
       ]}]})";
}

class Level2PatternTest : public VariantTest {};

TEST_F(Level2PatternTest, DraggingEveryPulsingStoneOntoItsSlotCompletesTheStep) {
    ASSERT_TRUE(LoadSceneJson(PatternScene()));
    Step();
    auto* pulse = Get<seaside::RepeatedlyDragItemToChange>("Canvas/Stones");
    EXPECT_FALSE(Get<seaside::UIScaleAnim>("Canvas/Stones/Items/Stone2")->isPlaying);
    EXPECT_FALSE(Find("Canvas/Stones/Placed1")->ActiveSelf());
    pulse->AnimPlay();
    StepSeconds(0.5);
    EXPECT_TRUE(Get<seaside::UIScaleAnim>("Canvas/Stones/Items/Stone2")->isPlaying);
    EXPECT_GT(Find("Canvas/Stones/Items/Stone2")->LocalScale().x, 1.01f);

    Drag("Canvas/Stones/Items/Stone1", "Canvas/Stones/Slots/Slot1");
    StepSeconds(2.0);  // past the slide, the fade, the launcher's resume and the display's finish
    EXPECT_EQ(Find("Canvas/Stones/Items/Stone1"), nullptr);
    EXPECT_EQ(Find("Canvas/Stone1"), nullptr);
    EXPECT_TRUE(Get<seaside::ItemFinish>("Canvas/Stones/Slots/Slot1")->isFinish);
    EXPECT_TRUE(Find("Canvas/Stones/Placed1")->ActiveSelf());
    EXPECT_EQ(Count("msg"), 0);

    pulse->AnimStop();
    StepSeconds(1.5);
    EXPECT_NEAR(Find("Canvas/Stones/Items/Stone2")->LocalScale().x, 1, 1e-4);

    Drag("Canvas/Stones/Items/Stone2", "Canvas/Stones/Slots/Slot2");
    StepSeconds(2.0);
    EXPECT_TRUE(Get<seaside::ItemFinish>("Canvas/Stones/Slots/Slot2")->isFinish);
    EXPECT_TRUE(Find("Canvas/Stones/Placed2")->ActiveSelf());
    EXPECT_EQ(Count("msg"), 1);
    EXPECT_EQ(Find("Canvas/Stones/Items")->ChildCount(), 0u);
}

}  // namespace
}  // namespace varianttest
