// The smaller parts that go with carrying: the reaction that makes a dropped item vanish, the
// relay between two sequences, and the selection highlight that moves from thing to thing.
#include <fstream>
#include <sstream>
#include <string>

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "interaction/ItemSelectEffect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "ui/UIInteractiveManager.h"

namespace {

// `DragGuideLink::Link` is a static call, so what it installs outlasts one fixture object. `SetUp`
// gives it two null entries and a callback that does nothing, and `TearDown` replaces them with an
// empty link so that later tests do not inherit them.
class InventoryPartsTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        seaside::DragGuideLink::Link({nullptr, nullptr, [] {}});
    }
    void TearDown() override { seaside::DragGuideLink::Link({}); }
};

TEST_F(InventoryPartsTest, ADroppedItemVanishesIntoTheDisplay) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
        {"name": "Shelf", "rect": {"pos": [-400, 0], "size": [10, 10]}, "children": [
          {"name": "Weed", "rect": {"size": [100, 100]},
           "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
                          {"type": "ItemActionTrigger", "targetTrans": ["Canvas/InBasket"]}]}]},
        {"name": "InBasket", "rect": {"pos": [400, 0], "size": [100, 100]},
         "components": [{"type": "Image"}, {"type": "ItemDrag2DIsplay"}]})")));
    Step();
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*Find("Canvas/InBasket")), 0) << "the display starts invisible";
    sea::Node* weed = Find("Canvas/Shelf/Weed");
    auto* item = weed->GetComponent<seaside::DragItem>();
    // Both points are taken before the press, because the item moves with the pointer afterwards.
    const sea::Vec2 from = Aim("Canvas/Shelf/Weed"), to = Aim("Canvas/InBasket");
    Press(from);
    // Moves a tenth of the way at a time, as a finger would: k = 5 is halfway, at x 0 between the
    // shelf at -400 and the basket at 400.
    for (int k = 1; k <= 10; ++k) Move(sea::Vec2::Lerp(from, to, k / 10.0f));
    Step();
    // The button is still down here, so reaching the target hides the item, not letting go of it.
    EXPECT_FALSE(weed->ActiveSelf());
    EXPECT_TRUE(item->isFinish) << "no target left: it carried on home and finished";
    EXPECT_FALSE(item->isPickUp);
    Release(Aim("Canvas/InBasket"));
    // Half a second more gives the release, and anything still running, a chance to bring the item
    // back.
    StepSeconds(0.5);
    EXPECT_FALSE(weed->ActiveSelf());
}

TEST_F(InventoryPartsTest, TheRelayFinishesOneSequenceAndStartsTheOther) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
        {"name": "Old", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": true}],
         "children": [{"name": "S", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "New", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
         "children": [{"name": "S", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "Plain"},
        {"name": "Flow", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
         "children": [{"name": "Relay", "components": [{"type": "ItemRelay", "endItem": "Canvas/Old",
                                                        "startItem": "Canvas/New"}]},
                      {"name": "Bad", "components": [{"type": "ItemRelay", "endItem": "Canvas/Plain",
                                                      "startItem": "Canvas/Plain"}]},
                      {"name": "Last", "components": [{"type": "UIInteractiveTriggerItem"}]}]})")));
    // Gives Old a frame for its automatic start before the relay is asked to finish it.
    Step();
    Get<seaside::UIInteractiveManager>("Canvas/Flow")->Play();
    // No frame is stepped after `Play()`: both relays do their work and pass on within that call.
    EXPECT_TRUE(Get<seaside::UIInteractiveManager>("Canvas/Old")->isFinish);
    EXPECT_TRUE(Get<seaside::UIInteractiveManager>("Canvas/New")->isPlaying());
    // Nodes without sequences are logged and passed over; both relays moved on.
    EXPECT_TRUE(Logs().Contains("endItem don't have UIInteractiveManager"));
    EXPECT_TRUE(Logs().Contains("startItem don't have UIInteractiveManager"));
    EXPECT_TRUE(Logs().Contains("ItemRelay finish"));
    // Relay is step 0 and Bad is step 1, so index 2 means that the sequence now waits at Last.
    EXPECT_EQ(Get<seaside::UIInteractiveManager>("Canvas/Flow")->currentIndex, 2);
}

TEST_F(InventoryPartsTest, TheHighlightMovesToEachSelectedThing) {
    ASSERT_TRUE(seatest::UseSounds(*this, {"click_btn"}));
    // The template has scale 2, so finding scale 1 later shows that the highlight's scale is set
    // in code and not kept from the template.
    WriteContent("templates/ItemSelectEffectBGPrefab.json", R"({"nodes": [
        {"name": "Highlight", "rect": {"size": [160, 160]}, "scale": [2, 2, 1],
         "components": [{"type": "Image"}, {"type": "ItemSelectEffectBG"}]}]})");
    // Copies the particle template from the source tree to the same relative path in the test's
    // content, before the scene whose ParticleManager names it is loaded.
    std::ifstream in(std::string(SEASIDE_SOURCE_DIR) + "/content/templates/Particle/SmallSuccess.json");
    std::stringstream effect;
    effect << in.rdbuf();
    WriteContent("templates/Particle/SmallSuccess.json", effect.str());
    const std::string scene = seatest::CanvasScene(R"(
        {"name": "A", "rect": {"pos": [-300, 0], "size": [200, 200]}, "children": [
          {"name": "Pick", "rect": {"size": [150, 150]}, "components": [{"type": "Image"}, {"type": "ItemSelectEffectBtn"}]}]},
        {"name": "B", "rect": {"pos": [300, 0], "size": [200, 200]}, "children": [
          {"name": "Pick", "rect": {"size": [150, 150]}, "components": [{"type": "Image"}, {"type": "Button"},
                                                                        {"type": "ItemSelectEffectBtn"}]}]})",
                                                   R"({"name": "Particles", "components": [
        {"type": "ParticleManager", "canvas": "Canvas", "particleArray": ["Particle/SmallSuccess"]}]})",
                                                   true);
    ASSERT_TRUE(LoadSceneJson(scene));
    Step();
    Tap("Canvas/A/Pick");
    auto* highlight = seaside::ItemSelectEffectBG::Instance();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->GetNode().Parent(), Find("Canvas/A"));
    EXPECT_EQ(highlight->GetNode().SiblingIndex(), 0) << "drawn behind the thing";
    EXPECT_FLOAT_EQ(highlight->GetNode().LocalScale().x, 1);
    // The highlight is 160 units wide and the Pick node 150, so as a raycast target it could take
    // presses at the rim.
    EXPECT_FALSE(highlight->GetNode().GetComponent<sea::UiImage>()->RaycastTarget());
    StepSeconds(0.15);
    bool sparkles = false;
    // Only the start of the name has to match, so a suffix on the created node does not matter.
    for (const auto& child : Find("Canvas")->Children()) sparkles |= child->Name().find("SmallSuccess") == 0;
    EXPECT_TRUE(sparkles) << "sparkles 0.1 s later";
    // B's node has a Button as well, and A's has not; the count of 2 below means that each tap
    // sounds once in both setups.
    Tap("Canvas/B/Pick");
    EXPECT_EQ(seaside::ItemSelectEffectBG::Instance(), highlight) << "the same highlight moved";
    EXPECT_EQ(highlight->GetNode().Parent(), Find("Canvas/B"));
    int clicks = 0;
    for (const auto& e : TraceEvents("sound")) clicks += e.value("name", "") == "click_btn";
    EXPECT_EQ(clicks, 2);
    // The next scene makes its own.
    ASSERT_TRUE(LoadSceneJson(scene));
    Step();
    // Nothing is tapped in this scene, so the highlight exists after one frame without a
    // selection. Its parent is checked and not its address, because a new object may reuse freed
    // memory.
    auto* fresh = seaside::ItemSelectEffectBG::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetNode().Parent(), Find("Canvas/B"));
}

}  // namespace
