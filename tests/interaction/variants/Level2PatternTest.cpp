// End to end through the pointer: the pattern the level scenes use for stones, wood and fish
// pieces. Each item is a DragItem with an ItemActionTrigger aimed at its slot and a drop into
// the slot (DragItemTrigger1Time_Display wired to the trigger's hits, or DragItemTrigger1Time
// that listens by itself); each slot a DragItemAnimLauncher with an ItemFinish; the group a
// StepFinish, and a RepeatedlyDragItemToChange pulses the items still to be placed.
#include "VariantScene.h"
#include "helpers/CanvasScene.h"
#include "interaction/ItemFinish.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "ui/UIScaleAnim.h"

namespace varianttest {
namespace {

// Replaces every "$N" in `text` with `n` (a stone's number).
std::string Numbered(std::string text, int n) {
    for (size_t at = text.find("$N"); at != std::string::npos; at = text.find("$N", at))
        text.replace(at, 2, std::to_string(n));
    return text;
}

struct Drop {
    const char* name;
    const char* hitListener;  // the trigger's extra triggerEvent listener, or ""
    const char* component;
    bool destroyed;
};

const Drop kDisplay{"display drop", R"({"target": "Canvas/Stones/Items/Stone$N",
      "component": "DragItemTrigger1Time_Display", "method": "Action"},)",
                    R"({"type": "DragItemTrigger1Time_Display", "triggerPos": "Canvas/Stones/Slots/Slot$N",
      "fadeTime": 0.3, "goNew": "Canvas/Stones/Placed$N"})",
                    true};
const Drop kPlainKept{"plain drop, kept", "",
                      R"({"type": "DragItemTrigger1Time", "triggerPos": "Canvas/Stones/Slots/Slot$N",
      "fadeTime": 0.3})",
                      false};
const Drop kPlainDestroyed{"plain drop, destroyed", "",
                           R"({"type": "DragItemTrigger1Time", "triggerPos": "Canvas/Stones/Slots/Slot$N",
      "fadeTime": 0.3, "IsDestoryWhenFinish": true})",
                           true};

std::string Stone(const Drop& drop, int n, int y) {
    return Numbered(std::string(R"({"name": "Stone$N", "rect": {"pos": [-300, )") + std::to_string(y) +
                        R"(], "size": [100, 100]},
      "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
        {"type": "ItemActionTrigger", "targetTrans": ["Canvas/Stones/Slots/Slot$N"], "isShowGuide": false,
         "triggerEvent": [)" +
                        drop.hitListener +
                        R"({"target": "Canvas/Stones/Slots/Slot$N", "component": "TriggerActivation",
                           "method": "Activation"}]},
        )" + drop.component +
                        R"(,
        {"type": "UIScaleAnim", "autoStart": false}]})",
                    n);
}

std::string Slot(int n, int y) {
    return Numbered(std::string(R"({"name": "Slot$N", "rect": {"pos": [300, )") + std::to_string(y) +
                        R"(], "size": [100, 100]}, "components": [{"type": "DragItemAnimLauncher"},
        {"type": "TriggerActivation"}, {"type": "ItemFinish"}]})",
                    n);
}

std::string PatternScene(const Drop& drop) {
    return seatest::CanvasScene(R"(
         {"name": "Stones", "components": [
            {"type": "StepFinish", "finishMessage": {"TargetGO": "Canvas/Probe", "MessageName": "Play"}},
            {"type": "RepeatedlyDragItemToChange", "DragItemParent": "Canvas/Stones/Items"}],
          "children": [
            {"name": "Slots", "children": [)" +
           Slot(1, 0) + ", " + Slot(2, 250) + R"(]},
            {"name": "Items", "children": [)" +
           Stone(drop, 1, 0) + ", " + Stone(drop, 2, 250) + R"(]},
            {"name": "Placed1"}, {"name": "Placed2"}]},
         {"name": "Probe", "components": [{"type": "VariantProbe"}]}
    )");
}

class Level2PatternTest : public VariantTest {
  protected:
    /// Drags a stone onto its slot and waits past the slide, the fade, the launcher's resume
    /// and the display's finish.
    void Place(int n) {
        Drag(Numbered("Canvas/Stones/Items/Stone$N", n), Numbered("Canvas/Stones/Slots/Slot$N", n));
        StepSeconds(2.0);
    }
};

TEST_F(Level2PatternTest, DraggingEveryPulsingStoneOntoItsSlotCompletesTheStep) {
    for (const Drop* drop : {&kDisplay, &kPlainKept, &kPlainDestroyed}) {
        SCOPED_TRACE(drop->name);
        ASSERT_TRUE(LoadSceneJson(PatternScene(*drop)));
        Record().clear();
        Step();
        auto* pulse = Get<seaside::RepeatedlyDragItemToChange>("Canvas/Stones");
        EXPECT_FALSE(Get<seaside::UIScaleAnim>("Canvas/Stones/Items/Stone2")->isPlaying);
        pulse->AnimPlay();
        StepSeconds(0.5);
        EXPECT_TRUE(Get<seaside::UIScaleAnim>("Canvas/Stones/Items/Stone2")->isPlaying);
        EXPECT_GT(Find("Canvas/Stones/Items/Stone2")->LocalScale().x, 1.01f);

        Place(1);
        EXPECT_TRUE(Get<seaside::ItemFinish>("Canvas/Stones/Slots/Slot1")->isFinish);
        EXPECT_EQ(Find("Canvas/Stones/Items/Stone1") == nullptr, drop->destroyed);
        if (drop == &kDisplay) {
            EXPECT_TRUE(Find("Canvas/Stones/Placed1")->ActiveSelf());
        }
        EXPECT_EQ(Count("msg"), 0);

        pulse->AnimStop();
        StepSeconds(1.3);
        EXPECT_NEAR(Find("Canvas/Stones/Items/Stone2")->LocalScale().x, 1, 1e-4);

        Place(2);
        EXPECT_TRUE(Get<seaside::ItemFinish>("Canvas/Stones/Slots/Slot2")->isFinish);
        EXPECT_EQ(Count("msg"), 1);
        EXPECT_EQ(Find("Canvas/Stones/Items")->ChildCount(), drop->destroyed ? 0u : 2u);
        if (drop->destroyed) continue;
        auto* kept = Get<seaside::DragItem>("Canvas/Stones/Items/Stone2");
        EXPECT_TRUE(kept->isFinish);
        EXPECT_FALSE(kept->isActive);
    }
}

}  // namespace
}  // namespace varianttest
