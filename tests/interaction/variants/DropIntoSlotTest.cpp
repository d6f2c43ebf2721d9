// The drop into a slot, DragItemTrigger1Time and DragItemTrigger1Time_Display, driven by
// scripted pointer input: slide, fade, re-arming or finishing, and the delayed steps that
// outlive a destroyed item.
#include <cmath>

#include "VariantScene.h"
#include "interaction/DragItemTrigger1Time.h"
#include "interaction/DragItemTrigger1Time_Display.h"
#include "interaction/ItemActionTrigger.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"

namespace varianttest {
namespace {

using seaside::DragItemTrigger1Time;
using seaside::DragItemTrigger1Time_Display;

// Goes into the slot's component list when a case wants the slot to react to the hit itself; its
// default reaction holds the item and lets it go about 1 s later, so cases with it run two timers
// side by side.
constexpr const char* kLauncher = R"({"type": "DragItemAnimLauncher"})";

// A node without a CanvasGroup counts as fully opaque, so an item whose drop never added one still
// compares equal to 1.
float Alpha(sea::Node& node) {
    auto* g = node.GetComponent<sea::CanvasGroup>();
    return g ? g->Alpha() : 1.0f;
}

class DragItemTrigger1TimeTest : public VariantTest {
  protected:
    // Builds the item with a plain drop and, if asked, a reacting slot. dropFields is spliced in
    // as extra JSON members after a comma, so it must be a bare member list such as "triggerTime":
    // 2, without braces.
    bool LoadDrop(const std::string& dropFields, bool launcher) {
        SceneParts p;
        p.itemComponents =
            R"({"type": "ItemActionTrigger", "targetTrans": ["Canvas/Slot"], "isShowGuide": false},
            {"type": "DragItemTrigger1Time", "triggerPos": "Canvas/Slot", "fadeTime": 0.3,
             "actionMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"})" +
            (dropFields.empty() ? "" : ", " + dropFields) + "}";
        p.slotComponents = launcher ? kLauncher : "";
        if (!Load(p)) return false;
        // Load builds a new item for each case, so the listener has to be added again after it.
        // Recording through Record() instead of the item keeps the count readable once the item is
        // destroyed.
        Item()->finEvent.AddListener([] { Record().push_back("itemFin"); });
        return true;
    }
    // Looks the component up through the live item on every call, so it can't be used after a drop
    // that destroys the item.
    DragItemTrigger1Time* Drop() { return Item()->GetNode().GetComponent<DragItemTrigger1Time>(); }
    /// Carries the item onto the slot and lets go early (during the fade) or after the reaction.
    void DropOnce(bool releaseDuringFade) {
        CarryTo(Aim("Canvas/Slot"));
        // The slide takes about 0.25 s and the fade 0.3 s, so the drop ends near 0.55 s. Waiting
        // 0.35 s lands inside the fade, while 1.2 s is past both the fade and the launcher's 1 s
        // reaction. The second wait brings the totals to 1.55 s and 1.7 s, so either way
        // everything has settled on return.
        StepSeconds(releaseDuringFade ? 0.35 : 1.2);
        Release(Aim("Canvas/Slot"));
        StepSeconds(releaseDuringFade ? 1.2 : 0.5);
    }
};

// With triggerTime at 2 the first drop only uses up one count: the item goes home visible, active
// and with its target restored. The second drop takes the last count and finishes it. The outcome
// must not depend on who else holds the item or on when the finger lifts.
TEST_F(DragItemTrigger1TimeTest, TwoDropsFirstRearmsTheSlotSecondFinishes) {
    struct Case {
        const char* name;
        bool launcher;
        bool releaseDuringFade;
    };
    const Case cases[] = {
        {"freezing launcher, release after it", true, false},
        {"freezing launcher, release during the fade", true, true},
        {"no launcher, release after the fade", false, false},
        {"no launcher, release during the fade", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDrop(R"("triggerTime": 2)", c.launcher));
        // This reference is used across both drops, which works because the default settings
        // neither destroy nor replace the item.
        sea::Node& node = Item()->GetNode();
        DropOnce(c.releaseDuringFade);
        EXPECT_EQ(Count("msg"), 1);
        EXPECT_EQ(Drop()->triggerTime, 1);
        EXPECT_FALSE(Item()->isFinish);
        EXPECT_TRUE(Item()->isActive);
        EXPECT_FALSE(Item()->isInAction);
        // The slot has to be back in the target list exactly once, or the second drop would have
        // nothing to hit. The ASSERT also guards the index on the next line.
        ASSERT_EQ(Item()->GetItemActionTrigger()->targetTrans.size(), 1u);
        EXPECT_EQ(Item()->GetItemActionTrigger()->targetTrans[0].Get(), Find("Canvas/Slot"));
        EXPECT_NEAR(Alpha(node), 1, 1e-4);
        const sea::Vec3 home = Find("Canvas/Shelf")->Position();  // its parent's origin
        EXPECT_NEAR(node.Position().x, home.x, 1e-3);
        EXPECT_NEAR(node.Position().y, home.y, 1e-3);

        DropOnce(c.releaseDuringFade);
        // The record isn't cleared between the two drops, so the message count is cumulative: one
        // per drop.
        EXPECT_EQ(Count("msg"), 2);
        EXPECT_TRUE(Item()->isFinish);
        EXPECT_GE(Count("itemFin"), 1);
        EXPECT_NEAR(Alpha(node), 1, 1e-4);
    }
}

TEST_F(DragItemTrigger1TimeTest, TheItemIsFrozenFromTheHitToTheEndOfTheFade) {
    ASSERT_TRUE(LoadDrop("", false));
    CarryTo(Aim("Canvas/Slot"));
    // The slot has no launcher here, so the freeze can only come from the drop itself.
    EXPECT_TRUE(Item()->isInAction);
    // The finger wanders off during the slide: the item keeps sliding into the slot.
    Move(Aim("Canvas/Slot2"));
    // At 0.3 s the slide is over but the fade is still running, so the item sits in the slot
    // unfinished. Another 0.3 s passes the end of the fade at about 0.55 s.
    StepSeconds(0.3);
    const sea::Vec3 slot = Find("Canvas/Slot")->Position();
    EXPECT_NEAR(Item()->GetNode().Position().x, slot.x, 1e-3);
    EXPECT_NEAR(Item()->GetNode().Position().y, slot.y, 1e-3);
    EXPECT_EQ(Count("itemFin"), 0);
    StepSeconds(0.3);
    EXPECT_EQ(Count("itemFin"), 1);
    // The drop has ended the carry although the pointer is still down, so the release that follows
    // must not finish the item a second time.
    EXPECT_FALSE(Item()->isPickUp);
    Release(Aim("Canvas/Slot2"));
    StepSeconds(0.5);
    EXPECT_EQ(Count("itemFin"), 1);
}

TEST_F(DragItemTrigger1TimeTest, HowTheLastDropLeavesTheItem) {
    struct Case {
        const char* fields;
        bool destroyed;
        float alpha;
    };
    const Case cases[] = {
        {R"("IsDestoryWhenFinish": true)", true, 0},
        {R"("IsHideWhenFinish": true)", false, 0},
        {"", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        ASSERT_TRUE(LoadDrop(c.fields, false));
        // Taken before the drop because Item() can't be dereferenced once the item is gone; the
        // Ref reports the destruction through Alive().
        sea::Ref<sea::Node> node(&Item()->GetNode());
        DropOnce(false);
        EXPECT_EQ(Count("itemFin"), 1);
        EXPECT_EQ(node.Alive(), !c.destroyed);
        if (!node) continue;
        EXPECT_NEAR(Alpha(*node), c.alpha, 1e-4);
        // Visibility and raycast blocking go together: alpha 1 expects a blocking item, while
        // alpha 0 expects one that lets presses through to whatever lies beneath.
        EXPECT_EQ(node->GetComponent<sea::CanvasGroup>()->BlocksRaycasts(), c.alpha > 0.5f);
    }
}

TEST_F(DragItemTrigger1TimeTest, AFinishedItemIsNeverResumedByTheSlotsDefaultReaction) {
    // The slot's default reaction resumes the item 1 s after the hit, long after the drop finished
    // it: the item stays finished, a hidden one lets presses through, a kept one refuses them.
    struct Case {
        const char* fields;
        bool shown;
    };
    const Case cases[] = {{R"("IsHideWhenFinish": true)", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? "keeping drop" : "hiding drop");
        ASSERT_TRUE(LoadDrop(c.fields, true));
        sea::Node& node = Item()->GetNode();
        CarryTo(Aim("Canvas/Slot"));
        Release(Aim("Canvas/Slot"));  // let go during the slide: the reaction outlives the drop
        // Covers the end of the drop at about 0.55 s and the launcher's resume at about 1 s, so
        // the checks below see the state after the late resume has tried to act.
        StepSeconds(2);
        EXPECT_TRUE(Item()->isFinish);
        EXPECT_FALSE(Item()->isActive);
        EXPECT_FALSE(Item()->isInAction);
        EXPECT_EQ(Count("msg"), 1);
        EXPECT_EQ(Count("itemFin"), 1) << "finished once";
        EXPECT_FALSE(Logs().Contains("count = 0")) << "no trigger re-armed on a finished item";
        EXPECT_EQ(node.GetComponent<sea::CanvasGroup>()->BlocksRaycasts(), c.shown);
        // A press where the item lies: a hidden item is not there; a kept one refuses.
        ClearTrace();
        // The trace was just cleared, so a "Pointer down" found below belongs to this press and
        // not to the earlier carry. The itemFin count lives in Record() and is still expected to
        // be 1 afterwards.
        Press(sea::ScreenPoints::NodeCentre(node));
        StepSeconds(0.1);
        EXPECT_FALSE(Item()->isPickUp);
        EXPECT_EQ(TraceHas("log", "Pointer down"), c.shown) << "the press reached the item";
        // Sampled 0.1 s after the press, while the shake is still swinging. Only the size of the
        // angle is compared, so a swing to either side counts.
        EXPECT_EQ(std::fabs(node.LocalEuler().z) > 1, c.shown) << "the refusal shake";
        Release(sea::ScreenPoints::NodeCentre(node));
        StepSeconds(2);
        EXPECT_EQ(Count("itemFin"), 1);
        EXPECT_FALSE(Logs().Contains("count = 0"));
    }
}

// The component already listens to the trigger by itself, so wiring Action in the scene as well
// makes one hit call it twice. The second call must be ignored: triggerTime goes from 2 to 1, not
// to 0, and one message is sent.
TEST_F(DragItemTrigger1TimeTest, AHitAlsoWiredToActionInSceneDataDropsOnce) {
    SceneParts p;
    p.itemComponents = R"({"type": "ItemActionTrigger", "targetTrans": ["Canvas/Slot"], "isShowGuide": false,
        "triggerEvent": [{"target": "Canvas/Shelf/Item", "component": "DragItemTrigger1Time", "method": "Action"}]},
        {"type": "DragItemTrigger1Time", "triggerPos": "Canvas/Slot", "fadeTime": 0.3, "triggerTime": 2,
         "actionMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"}})";
    ASSERT_TRUE(Load(p));
    CarryTo(Aim("Canvas/Slot"));
    StepSeconds(1.0);
    EXPECT_EQ(Count("msg"), 1);
    EXPECT_EQ(Get<DragItemTrigger1Time>("Canvas/Shelf/Item")->triggerTime, 1);
    EXPECT_TRUE(Logs().Contains("Action while a drop is under way; ignored"));
    Release(Aim("Canvas/Slot"));
}

// The component sits on a node with no drag item. Loading must log that, and a later ChangeTarget
// must log an error instead of using the absent item.
TEST_F(DragItemTrigger1TimeTest, WithoutADragItemItLogsAndNeverActs) {
    SceneParts p;
    p.extraNodes = R"({"name": "Loose", "components": [{"type": "DragItemTrigger1Time"}]})";
    ASSERT_TRUE(Load(p));
    EXPECT_TRUE(Logs().Contains("dragItem is null"));
    Get<DragItemTrigger1Time>("Canvas/Loose")->ChangeTarget(Find("Canvas/Slot"));
    EXPECT_TRUE(Logs().Contains("Error"));
}

class DragItemTrigger1TimeDisplayTest : public VariantTest {
  protected:
    // Unlike the plain drop, this one is started by the triggerEvent entry in the scene data. Fx
    // begins inactive with playOnAwake off, so finding it playing later proves the drop started
    // it. displayFin is noted by the probe and itemFin by the item's own event, which keeps the
    // two finishes apart.
    bool LoadDisplay(const std::string& fields, bool launcher) {
        SceneParts p;
        p.itemComponents =
            R"({"type": "ItemActionTrigger", "targetTrans": ["Canvas/Slot"], "isShowGuide": false,
             "triggerEvent": [{"target": "Canvas/Shelf/Item", "component": "DragItemTrigger1Time_Display",
                               "method": "Action"}]},
            {"type": "DragItemTrigger1Time_Display", "triggerPos": "Canvas/Slot", "fadeTime": 0.3,
             "goNew": "Canvas/New", "goHide": "Canvas/Old", "liZi": "Canvas/Fx", "guide": "Canvas/Guide",
             "actionMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"},
             "finEvent": [{"target": "Canvas/Probe", "method": "Note", "arg": "displayFin"}])" +
            (fields.empty() ? "" : ", " + fields) + "}";
        p.slotComponents = launcher ? kLauncher : "";
        p.extraNodes = R"({"name": "New"}, {"name": "Old"}, {"name": "Guide"},
            {"name": "Fx", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]})";
        if (!Load(p)) return false;
        Item()->finEvent.AddListener([] { Record().push_back("itemFin"); });
        return true;
    }
};

TEST_F(DragItemTrigger1TimeDisplayTest, TheDefaultDropDestroysTheItemAndStillFinishesASecondLater) {
    struct Case {
        const char* name;
        bool launcher;
        double releaseAfter;
    };
    const Case cases[] = {
        {"launcher resumes a destroyed item", true, 1.3},
        {"no launcher, release during the slide", false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDisplay("", c.launcher));
        // Both nodes are active in the scene JSON, so it is the set-up that hides them; the hit
        // then shows the guide, and the drop shows the new node.
        EXPECT_FALSE(Find("Canvas/New")->ActiveSelf());
        EXPECT_FALSE(Find("Canvas/Guide")->ActiveSelf());
        CarryTo(Aim("Canvas/Slot"));
        EXPECT_TRUE(Find("Canvas/Guide")->ActiveSelf());
        StepSeconds(c.releaseAfter);
        Release(Aim("Canvas/Slot"));
        // Subtracting the time already waited puts the checks of both cases at 1.4 s after the
        // hit. The fade ends near 0.55 s and the finish is due a second later, near 1.55 s, so
        // displayFin is still 0 here and 1 after the next 0.3 s.
        StepSeconds(1.4 - c.releaseAfter);  // 0.85 s past the end of the fade
        EXPECT_EQ(Item(), nullptr);
        EXPECT_EQ(Count("msg"), 1);
        // A destroyed item never raises its own finEvent; only the display's finish is reported.
        EXPECT_EQ(Count("itemFin"), 0);
        EXPECT_TRUE(Find("Canvas/New")->ActiveSelf());
        EXPECT_FALSE(Find("Canvas/Old")->ActiveSelf());
        EXPECT_TRUE(Find("Canvas/Fx")->ActiveSelf());
        EXPECT_TRUE(Get<sea::ParticleSystem>("Canvas/Fx")->IsPlaying());
        EXPECT_EQ(Count("displayFin"), 0);
        StepSeconds(0.3);
        EXPECT_EQ(Count("displayFin"), 1);
        StepSeconds(1.0);
        EXPECT_EQ(Count("displayFin"), 1);
    }
}

// Here the item outlives the drop, so its own finish comes with the end of the fade and the
// display's finish a second later. The pointer stays down throughout, which shows that neither
// waits for the release.
TEST_F(DragItemTrigger1TimeDisplayTest, KeptItemsFinishAtTheirParentsOrigin) {
    ASSERT_TRUE(LoadDisplay(R"("IsDestoryWhenFinish": false)", false));
    CarryTo(Aim("Canvas/Slot"));
    StepSeconds(0.7);
    EXPECT_TRUE(Item()->isFinish);
    EXPECT_EQ(Count("itemFin"), 1);
    EXPECT_EQ(Item()->GetNode().Parent(), Find("Canvas/Shelf"));
    EXPECT_NEAR(Item()->GetNode().LocalPosition().x, 0, 1e-3);
    // The waits add up to 0.7, 1.2 and 1.7 s after the hit, which brackets the display's finish at
    // about 1.55 s: not yet at the second check, done by the third.
    StepSeconds(0.5);
    EXPECT_NEAR(Alpha(Item()->GetNode()), 1, 1e-4);
    EXPECT_EQ(Count("displayFin"), 0);
    StepSeconds(0.5);  // a second after the end of the fade
    EXPECT_EQ(Count("displayFin"), 1);
    Release(Aim("Canvas/Slot"));
}

}  // namespace
}  // namespace varianttest
