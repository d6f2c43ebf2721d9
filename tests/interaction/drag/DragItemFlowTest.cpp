// One use of a drag item driven by scripted pointer input: the order of its events, going home
// on release, the finish rules, taps and a release during a target's reaction.
#include "DragTestScene.h"
#include "interaction/DragItemAnimLauncher.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace dragtest {
namespace {

using Lines = std::vector<std::string>;

class DragItemFlowTest : public DragTest {};

// Touching the target and finishing are separate moments: the carry raises the hit, while the
// finish waits for the release. That release gives one "stop", then the two finish events, then a
// second "stop".
TEST_F(DragItemFlowTest, OneFullUseRaisesItsEventsInOrder) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)"));
    RecordEvents();
    CarryTo(Aim("Canvas/T1"));
    EXPECT_EQ(Record(), (Lines{"start", "hit:T1"}));
    // The hit takes T1 off the list while the item is still held. The empty list is what lets the
    // release below finish the item.
    EXPECT_TRUE(Trigger()->targetTrans.empty());
    // Carried: on top of the canvas with its own sorting, the dragged picture shown.
    EXPECT_EQ(Item()->GetNode().Parent(), Find("Canvas"));
    EXPECT_TRUE(Item()->GetNode().GetComponent<sea::Canvas>()->OverrideSorting());
    EXPECT_EQ(Item()->GetNode().GetComponent<sea::Canvas>()->SortingOrder(), 88);
    EXPECT_FALSE(Find("Canvas/Item/Icon")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Item/Drag")->ActiveSelf());
    // The carried item lies under the pointer, so it must not block raycasts or it would hide what
    // is beneath it.
    EXPECT_FALSE(Item()->GetNode().GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    Release(Aim("Canvas/T1"));
    EXPECT_EQ(Record(), (Lines{"start", "hit:T1", "stop", "finMsg", "finEvent", "stop"}));
    EXPECT_TRUE(Item()->isFinish);
    EXPECT_FALSE(Item()->isActive);
}

TEST_F(DragItemFlowTest, ReleaseSendsTheItemHomeUnderItsParent) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)"));
    sea::Node& node = Item()->GetNode();
    // A home away from the origin, so that a return to (0, 0, 0) cannot pass for a return to
    // `defPos`.
    node.SetLocalPosition({50, 20, 0});
    Item()->defPos = {50, 20, 0};
    RecordEvents();
    CarryTo(Aim("Canvas/T2") + sea::Vec2{0, 150});  // nowhere near a target
    Release(Aim("Canvas/T2") + sea::Vec2{0, 150});
    // The way home is animated; place, parent and flags are checked after it has had time to end.
    StepSeconds(0.3);
    EXPECT_EQ(Record(), (Lines{"start", "stop"}));
    EXPECT_EQ(node.Parent(), Find("Canvas/Shelf"));
    EXPECT_EQ(node.SiblingIndex(), 0);
    EXPECT_NEAR(node.LocalPosition().x, 50, 1e-3);
    EXPECT_NEAR(node.LocalPosition().y, 20, 1e-3);
    // Undoes what the pick-up changed: sorting is off again and the icon replaces the dragged
    // picture. The lookup path includes the shelf again because the parent is back.
    EXPECT_FALSE(node.GetComponent<sea::Canvas>()->OverrideSorting());
    EXPECT_TRUE(Find("Canvas/Shelf/Item/Icon")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Shelf/Item/Drag")->ActiveSelf());
    // T1 is still on the list, so this use does not count as finished and the item stays active
    // for another try.
    EXPECT_FALSE(Item()->isFinish);
    EXPECT_TRUE(Item()->isActive);
    EXPECT_FALSE(Item()->isBackHomeAniming);
}

// An animated return finishes the item when it has a trigger whose target list is empty; with a
// target left, no trigger, or an immediate return it does not. Finishing adds the second "stop",
// hence 2 in that row and 1 in the others.
TEST_F(DragItemFlowTest, WhatARelease) {
    struct Case {
        const char* name;
        const char* targets;
        bool withTrigger;
        bool immediate;  // BackHomeImmediate instead of a release
        bool finished;
        int stops;
    };
    const Case cases[] = {
        {"a target left", R"(["Canvas/T1"])", true, false, false, 1},
        {"no target left", "[]", true, false, true, 2},
        {"no trigger at all", "[]", false, false, false, 1},
        {"immediate with no target left", "[]", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(R"("AutoPlay": true, "defPos": [30, 30, 0])", "", c.targets, c.withTrigger));
        Item()->defPos = {30, 30, 0};
        // The cases share one record across reloads, so leftovers from the previous case would add
        // to the "stop" count.
        Record().clear();
        RecordEvents();
        const sea::Vec2 spot = Aim("Canvas/T2") + sea::Vec2{-200, 150};
        CarryTo(spot);
        if (c.immediate) {
            // Called with the pointer still down, which cuts the carry short without any release.
            Item()->BackHomeImmediate();
            Step();
        } else {
            Release(spot);
        }
        StepSeconds(0.3);
        EXPECT_EQ(Item()->isFinish, c.finished);
        EXPECT_EQ(std::count(Record().begin(), Record().end(), "stop"), c.stops);
        // The immediate return puts the item at its parent's origin, while the animated one goes
        // to `defPos`, here (30, 30, 0).
        const sea::Vec3 home = c.immediate ? sea::Vec3{0, 0, 0} : sea::Vec3{30, 30, 0};
        EXPECT_NEAR(Item()->GetNode().LocalPosition().x, home.x, 1e-3);
        EXPECT_NEAR(Item()->GetNode().LocalPosition().y, home.y, 1e-3);
        if (!c.immediate) continue;
        // The immediate case still holds the button; letting go here keeps that press from leaking
        // into whatever follows.
        Release(spot);
    }
}

// A tap is a full pick-up and release on one spot, so "click" comes between "start" and "stop",
// and an empty target list still finishes the item afterwards.
TEST_F(DragItemFlowTest, ATapClicksEndsTheGuideAndStillGoesHome) {
    struct Case {
        const char* targets;
        Lines events;
    };
    const Case cases[] = {
        {R"(["Canvas/T1"])", {"start", "click", "stop"}},
        {"[]", {"start", "click", "stop", "finMsg", "finEvent", "stop"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(R"("AutoPlay": true, "isCanClick": true)", R"("isShowGuide": false)", c.targets));
        Record().clear();
        guideEnds = 0;
        RecordEvents();
        Tap("Canvas/Shelf/Item");
        // The events are all there once the tap's frames have run; the parent is checked later,
        // after the return.
        EXPECT_EQ(Record(), c.events) << c.targets;
        EXPECT_EQ(guideEnds, 1);
        StepSeconds(0.3);
        EXPECT_EQ(Item()->GetNode().Parent(), Find("Canvas/Shelf"));
    }
    // Carried some way: no tap.
    ASSERT_TRUE(Load(R"("AutoPlay": true, "isCanClick": true)", "", "[]"));
    Record().clear();
    RecordEvents();
    CarryTo(Aim("Canvas/Shelf/Item") + sea::Vec2{40, 0}, 4);
    // While carried the item hangs directly under the canvas, so its path no longer includes the
    // shelf.
    Release(Aim("Canvas/Item"));
    EXPECT_EQ(std::count(Record().begin(), Record().end(), "click"), 0);
}

// The launcher holds the item for one second after the hit. Looking 0.5 s after the release finds
// it still held; 0.7 s more makes 1.2 s, past the end of the reaction.
TEST_F(DragItemFlowTest, ReleaseDuringAReactionWaitsForIt) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)"));
    Find("Canvas/T1")->AddComponent<seaside::DragItemAnimLauncher>();
    RecordEvents();
    const sea::Vec2 t1 = Aim("Canvas/T1");
    CarryTo(t1);
    ASSERT_TRUE(Item()->isInAction);
    const sea::Vec3 frozenAt = Item()->GetNode().Position();
    // Released 100 pixels away from the target, so the unchanged position below shows that the
    // item ignores the pointer during the reaction.
    Release(t1 + sea::Vec2{0, 100});
    StepSeconds(0.5);
    EXPECT_TRUE(Item()->isPickUp);  // the release waits for the reaction
    EXPECT_FALSE(Item()->isFinish);
    EXPECT_NEAR(sea::Vec3::Distance(Item()->GetNode().Position(), frozenAt), 0, 1e-4);
    StepSeconds(0.7);  // the launcher's second is over: no targets left, so home and finished
    EXPECT_TRUE(Logs().Contains("count = 0"));
    EXPECT_FALSE(Item()->isPickUp);
    EXPECT_TRUE(Item()->isFinish);
    // Same list as a use without a reaction: the delay shifts the release's events in time but
    // neither drops nor reorders them.
    EXPECT_EQ(Record(), (Lines{"start", "hit:T1", "stop", "finMsg", "finEvent", "stop"}));
}

TEST_F(DragItemFlowTest, AnInactiveItemRefusesAndAReturningOneIgnoresPresses) {
    // Without AutoPlay the item starts inactive, so a press gives "disable" in place of "start".
    ASSERT_TRUE(Load(""));
    RecordEvents();
    Tap("Canvas/Shelf/Item");
    EXPECT_EQ(Record(), (Lines{"disable"}));
    EXPECT_FALSE(Item()->isPickUp);

    // Play during the return, then one press after it: exactly one pick-up.
    Item()->Play();
    Record().clear();
    CarryTo(Aim("Canvas/T2"), 3);
    Release(Aim("Canvas/T2"));
    // Play on an item that is on its way home must not make it ready early, which the tap right
    // after it would reveal.
    Item()->Play();
    Tap("Canvas/Shelf/Item");  // still returning: nothing at all
    StepSeconds(0.3);
    Press("Canvas/Shelf/Item");
    // One "start" comes from the carry and one from this press. Had the tap during the return been
    // accepted, there would be three.
    EXPECT_EQ(std::count(Record().begin(), Record().end(), "start"), 2);
    Release("Canvas/Item");
}

}  // namespace
}  // namespace dragtest
