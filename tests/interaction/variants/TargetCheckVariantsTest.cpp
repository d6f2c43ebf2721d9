// The two variant target checks driven by scripted pointer input: ItemActionTrigger2 (repeating
// hits, no widening, guides asked of the targets) and ItemActionTrigger4 (a hit uses the target
// up and freezes the item until a listener resumes it).
#include "VariantScene.h"
#include "interaction/DragItemContinuousAnim.h"
#include "interaction/ItemActionTrigger2.h"
#include "interaction/ItemActionTrigger4.h"
#include "platform/core/Engine.h"

namespace varianttest {
namespace {

using seaside::ItemActionTrigger2;
using seaside::ItemActionTrigger4;

// Adds a listener that records "hit:" and the node's name, or "hit:?" when the trigger passes no
// node. It is a template so that both trigger types can share it. The callers add it after Load,
// so hits of the loading frame would not be in the record.
template <class T>
void RecordHits(T* trigger) {
    trigger->triggerEvent.AddListener(
        [](sea::Node* n) { Record().push_back("hit:" + (n ? n->Name() : "?")); });
}

class ItemActionTrigger2Test : public VariantTest {
  protected:
    ItemActionTrigger2* Trigger() { return Item()->GetNode().GetComponent<ItemActionTrigger2>(); }
    // `fields` is spliced in after "type" and a comma, so it must hold at least one JSON member
    // and no trailing comma. `slot` and `slot2` are component lists and may stay empty. Returns
    // false without adding the listener when the scene has no live item.
    bool LoadTrigger(const std::string& fields, const std::string& slot = "", const std::string& slot2 = "") {
        SceneParts p;
        p.itemComponents = R"({"type": "ItemActionTrigger2", )" + fields + "}";
        p.slotComponents = slot;
        p.slot2Components = slot2;
        if (!Load(p)) return false;
        RecordHits(Trigger());
        return true;
    }
};

TEST_F(ItemActionTrigger2Test, HitsOnEveryFrameWhileRestingInReachAndKeepsTheTarget) {
    ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot"])"));
    CarryTo(Aim("Canvas/Slot"));
    // How many hits the last moves of the carry make is left open. What counts is the growth after
    // it: five frames at rest add exactly five hits, and the target is still in the list.
    const int before = Count("hit:Slot");
    EXPECT_GE(before, 1);
    Step(5);
    EXPECT_EQ(Count("hit:Slot"), before + 5);
    EXPECT_EQ(Trigger()->targetTrans.size(), 1u);
    EXPECT_TRUE(Logs().Contains("distance:"));
}

TEST_F(ItemActionTrigger2Test, ReachHasNoOneShotWideningAndOrderCounts) {
    struct Case {
        const char* name;
        const char* fields;
        const char* aimAt;
        // Turned into pixels with kPixelsPerWorld (about 66.7): 0.45 puts the pointer 30 pixels
        // beside the slot, 0.6 puts it 40 pixels beside it.
        float offsetWorld;     // horizontal distance of the check point from the aimed slot
        const char* expected;  // the hit, or "" for none
    };
    const Case cases[] = {
        {"just inside 0.5", R"("targetTrans": ["Canvas/Slot"])", "Canvas/Slot", 0.45f, "hit:Slot"},
        {"inside the one-shot 0.75 only", R"("targetTrans": ["Canvas/Slot"])", "Canvas/Slot", 0.6f, ""},
        {"in order, second in reach",
         R"("targetTrans": ["Canvas/Slot2", "Canvas/Slot"], "IsTriggerInOrder": true)", "Canvas/Slot", 0, ""},
        {"any order, second in reach", R"("targetTrans": ["Canvas/Slot2", "Canvas/Slot"])", "Canvas/Slot", 0,
         "hit:Slot"},
        {"both in reach: the earlier wins",
         R"("targetTrans": ["Canvas/Slot2", "Canvas/Slot"], "distance": 400)", "Canvas/Slot", 0, "hit:Slot2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadTrigger(c.fields));
        CarryTo(Aim(c.aimAt) + sea::Vec2{c.offsetWorld * kPixelsPerWorld, 0});
        Record().clear();  // what the way there touched does not count
        // Two frames, so a target in reach gives the same line twice. The whole record is
        // compared, so a hit on the other slot would fail the case as well.
        Step(2);
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected, c.expected} : std::vector<std::string>{};
        EXPECT_EQ(Record(), expected);
        // Lets go before the next case loads its scene and presses again; DragItem::oneItemDraging
        // is reset in SetUp, once per test and not once per case.
        Release(Aim(c.aimAt));
    }
}

TEST_F(ItemActionTrigger2Test, AFreezingReactionEndsTheRepeat) {
    // Nothing in the scene wires the hit to the launcher; its presence on the slot is what makes
    // the difference from the resting test above, where hits go on frame after frame.
    ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot"])", R"({"type": "DragItemAnimLauncher"})"));
    CarryTo(Aim("Canvas/Slot"));
    StepSeconds(0.5);
    // Half a second in reach is many frames, so a count of one shows that the frozen item is no
    // longer checked.
    EXPECT_EQ(Count("hit:Slot"), 1);
    EXPECT_TRUE(Item()->isInAction);
}

TEST_F(ItemActionTrigger2Test, ArmingAsksEveryTargetForItsOwnGuide) {
    ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot", "Canvas/Slot2", "Canvas/Probe"])",
                            R"({"type": "VariantProbe"})"));
    // Destroyed before the item is picked up, with a step in between, so that arming meets a list
    // entry whose node is gone.
    sea::Engine::Get().Destroy(*Find("Canvas/Probe"));
    Step();
    // A short carry of 100 pixels (1.5 world units) picks the item up and arms the trigger while
    // both slots, at least 8 world units from the shelf, stay far out of reach.
    CarryTo(Aim("Canvas/Shelf/Item") + sea::Vec2{0, 100});
    EXPECT_EQ(Count("guide:Slot"), 1);             // Slot2 has no receiver: nothing, and no complaint
    EXPECT_TRUE(guideAt.empty());                  // the tutorial guide is not used
    EXPECT_EQ(Trigger()->targetTrans.size(), 3u);  // the missing entry is kept
    EXPECT_TRUE(Trigger()->isActive);
}

class ItemActionTrigger4Test : public VariantTest {
  protected:
    ItemActionTrigger4* Trigger() { return Item()->GetNode().GetComponent<ItemActionTrigger4>(); }
    // Same splicing as for ItemActionTrigger2: `fields` must not be empty, and the recording
    // listener comes after any listener from the scene data.
    bool LoadTrigger(const std::string& fields, const std::string& slot = "") {
        SceneParts p;
        p.itemComponents = R"({"type": "ItemActionTrigger4", )" + fields + "}";
        p.slotComponents = slot;
        if (!Load(p)) return false;
        RecordHits(Trigger());
        return true;
    }
};

TEST_F(ItemActionTrigger4Test, AHitUsesTheTargetUpAndFreezesTheItemUntilContinue) {
    ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot", "Canvas/Slot2"])",
                            R"({"type": "DragItemAnimLauncher"})"));
    CarryTo(Aim("Canvas/Slot"));
    EXPECT_EQ(Count("hit:Slot"), 1);
    EXPECT_TRUE(Logs().Contains("targetName:Slot"));
    ASSERT_EQ(Trigger()->targetTrans.size(), 1u);
    // The entry left over must be Slot2, which shows that the target that was hit was removed and
    // not simply one from the end of the list.
    EXPECT_EQ(Trigger()->targetTrans[0].Get(), Find("Canvas/Slot2"));
    EXPECT_TRUE(Item()->isInAction);
    EXPECT_FALSE(Trigger()->isActive);
    // Nobody resumes it: the launcher was not called, so it stays frozen where it was hit.
    const sea::Vec3 at = Item()->GetNode().Position();
    // The pointer goes on to the next target while the item is frozen. The item has to keep its
    // place, so no hit on Slot2 can come from this move.
    Move(Aim("Canvas/Slot2"));
    StepSeconds(1.5);
    EXPECT_TRUE(Item()->isInAction);
    EXPECT_NEAR(Item()->GetNode().Position().x, at.x, 1e-4);
    EXPECT_NEAR(Item()->GetNode().Position().y, at.y, 1e-4);

    // The resume ends the freeze too: the item follows the finger to the next target.
    Trigger()->ContinueCtrl();
    EXPECT_FALSE(Item()->isInAction);
    EXPECT_TRUE(Trigger()->isActive);
    // The pointer is already there, but this move and step give the resumed item a frame to catch
    // up and be checked against Slot2.
    Move(Aim("Canvas/Slot2"));
    Step();
    EXPECT_EQ(Count("hit:Slot2"), 1);
    EXPECT_TRUE(Item()->isInAction);
    // No target left: home, without finishing (the item has no ItemActionTrigger).
    Trigger()->ContinueCtrl();
    EXPECT_TRUE(Logs().Contains("count = 0"));
    // The item is put down by the resume itself, while the button is still held; the release below
    // comes afterwards and must not finish it.
    EXPECT_FALSE(Item()->isPickUp);
    Release(Aim("Canvas/Slot2"));
    StepSeconds(0.5);
    EXPECT_FALSE(Item()->isFinish);
    EXPECT_TRUE(Item()->isActive);
}

// ContinueCtrl is wired to the trigger's own hit, so the resume runs inside the hit. That is why
// the item is already free and the trigger active when CarryTo returns, without a call from the
// test.
TEST_F(ItemActionTrigger4Test, AResumeWiredToTheHitLetsTheChildGoOnToTheNextTarget) {
    ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot", "Canvas/Slot2"],
        "triggerEvent": [{"target": "Canvas/Shelf/Item", "component": "ItemActionTrigger4", "method": "ContinueCtrl"}])"));
    CarryTo(Aim("Canvas/Slot"));
    EXPECT_EQ(Count("hit:Slot"), 1);
    EXPECT_FALSE(Item()->isInAction);
    EXPECT_TRUE(Trigger()->isActive);
    // The slots are 3 world units apart, so eight moves advance 0.375 each and the first one still
    // ends close to Slot. Its count staying at one shows that a used-up target is not hit again.
    for (int k = 1; k <= 8; ++k) Move(sea::Vec2::Lerp(Aim("Canvas/Slot"), Aim("Canvas/Slot2"), float(k) / 8));
    EXPECT_EQ(Count("hit:Slot2"), 1);
    EXPECT_EQ(Count("hit:Slot"), 1);
    EXPECT_TRUE(Trigger()->targetTrans.empty());
}

// With is1Time1Target false, reaching the slot is not enough: the receiver there has to gather its
// durationTime while the item is rubbed over it. The bare base has the same field but makes no
// progress, so the target stays and the item remains in hand.
TEST_F(ItemActionTrigger4Test, ContinuousWorkCompletesATargetAndSendsTheItemHome) {
    struct Case {
        const char* name;
        const char* receiver;
        bool completes;
    };
    const Case cases[] = {
        {"progress receiver", R"({"type": "DragItemContinuousAnim", "durationTime": 0.3})", true},
        {"bare base: never driven", R"({"type": "DragItemContinuousAnimBase", "durationTime": 0.3})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadTrigger(R"("targetTrans": ["Canvas/Slot"], "is1Time1Target": false)", c.receiver));
        // Loading may log too, and the previous case logged the same texts, so the log starts
        // empty here.
        Logs().Clear();
        CarryTo(Aim("Canvas/Slot"));
        // One second of rubbing is more than three times the 0.3 s needed. The swing of 12 pixels
        // is 0.18 world units to either side, so the item stays close to the slot.
        Rub(Aim("Canvas/Slot"), 1.0);
        EXPECT_TRUE(Logs().Contains("距离"));
        EXPECT_TRUE(Logs().Contains("移动距离"));
        EXPECT_EQ(Trigger()->targetTrans.empty(), c.completes);
        // Read before the release: a completed target takes the item out of the hand although the
        // button is still down.
        EXPECT_EQ(Item()->isPickUp, !c.completes);
        EXPECT_EQ(Logs().Contains("不存在 DragItemContinuousAnim"), !c.completes);
        Release(Aim("Canvas/Slot"));
    }
}

}  // namespace
}  // namespace varianttest
