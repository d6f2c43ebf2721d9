// The marker components: TargetPos placement and factories, and every variant component loading
// from scene data with all of its fields and offering its operations by name.
#include "VariantScene.h"
#include "interaction/DragItemContinuousAnimCreater.h"
#include "interaction/TargetPos.h"
#include "platform/reflect/TypeRegistry.h"

namespace varianttest {
namespace {

using seaside::TargetPos;

class VariantMarkersTest : public VariantTest {};

TEST_F(VariantMarkersTest, TargetPosMovesToTheTopKeepingItsPlaceAndMakesMarkers) {
    SceneParts p;
    // Two markers at the same place under the same parent, differing in Auto2Root alone, so that
    // Stay serves as the comparison for Mark.
    p.extraNodes = R"({"name": "Holder", "rect": {"pos": [100, 50], "size": [10, 10]}, "children": [
        {"name": "Mark", "rect": {"pos": [20, 10], "size": [10, 10]}, "components": [{"type": "TargetPos", "Auto2Root": true}]},
        {"name": "Stay", "rect": {"pos": [20, 10], "size": [10, 10]}, "components": [{"type": "TargetPos"}]}]})";
    ASSERT_TRUE(Load(p));
    // The path shows that "top" means directly under the canvas, not the root of the scene. The
    // move has happened by the end of the one frame Load steps.
    sea::Node* mark = Find("Canvas/Mark");
    ASSERT_NE(mark, nullptr);
    // The world place must survive the change of parent: Holder (100, 50) plus Mark (20, 10) is UI
    // (120, 60), and at 0.01 world units each that is (1.2, 0.6). Keeping the local position
    // instead would give (0.2, 0.1).
    EXPECT_NEAR(mark->Position().x, 1.2f, 1e-4);
    EXPECT_NEAR(mark->Position().y, 0.6f, 1e-4);
    EXPECT_NE(Find("Canvas/Holder/Stay"), nullptr);

    sea::Node* holder = Find("Canvas/Holder");
    // The new marker hangs under the given node at local zero, so it starts exactly on its parent.
    // Without a parent nothing is made and the result is null, which callers have to check.
    sea::Node* made = TargetPos::CreateNewTran("Aim", holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_EQ(made->LocalPosition(), (sea::Vec3{0, 0, 0}));
    EXPECT_NE(made->GetComponent<TargetPos>(), nullptr);
    EXPECT_EQ(TargetPos::CreateNewTran("Lost", nullptr), nullptr);

    // Unlike CreateNewTran this factory takes no parent and leaves its node at the root, under the
    // fixed name "targetPos".
    sea::Node* root = TargetPos::CreateTargetPosGO();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "targetPos");
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_NE(root->GetComponent<TargetPos>(), nullptr);
}

TEST_F(VariantMarkersTest, EveryComponentLoadsWithAllItsFieldsAndOffersItsOperations) {
    SceneParts p;
    // The components sit together on one node, and the drops on a second one, because the checks
    // below ask a node for its operations. A component added to this set needs its fields here and
    // its operations in the matching list.
    p.extraNodes = R"({"name": "All", "components": [
        {"type": "ItemActionTrigger4", "targetTrans": ["Canvas/Slot"], "IsTriggerInOrder": true, "distance": 40,
         "checkPoint": "Canvas/Slot", "isShowGuide": false, "guideTypeIsHand": true, "triggerEvent": [],
         "parentDragItem": "Canvas/Shelf/Item", "isActive": false, "is1Time1Target": false,
         "isBackHomeWhenFinish": false, "targetTrans2": ["Canvas/Slot2"], "IsTriggerInOrder2": true,
         "distance2": 30, "checkPoint2": "Canvas/Slot2", "is1Time1Target2": false, "isBackHomeWhenFinish2": false,
         "lastPos": [0, 0]},
        {"type": "DragItemContinuousAnim", "value": 0, "durationTime": 2, "valueChangeEvent": []},
        {"type": "DragItemContinuousAnimCreater", "value": 0, "durationTime": 2, "dragItemGO": "Canvas/Shelf/Item",
         "touchPacks": [{"touchGO": "Canvas/Slot", "displayTranArray": ["Canvas/Slot2"], "hideTranArray": []}],
         "rangeWidth": 40, "finEvent": [{"target": "Canvas/Probe", "method": "Note", "arg": "creater"}]},
        {"type": "RepeatedlyDragItemToChange", "DragItemParent": "Canvas/Shelf", "TargetParent": "Canvas/Slot",
         "particle": "Canvas/Slot2", "isAnimPlaying": false},
        {"type": "TargetPos", "Auto2Root": false, "radius": 0.3, "alwaysDisplay": true},
        {"type": "DragItemAnimReceiver"},
        {"type": "DragToTrigger", "point": "Canvas/Slot", "isDraging": false, "castLayerMask": 5}]},
      {"name": "Drops", "components": [
        {"type": "DragItemTrigger1Time", "IsDestoryWhenFinish": true, "IsHideWhenFinish": true,
         "actionMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"}, "triggerEvent": [], "fadeTime": 0.2,
         "triggerTime": 3, "triggerPos": "Canvas/Slot", "m_dragItem": "Canvas/Shelf/Item"},
        {"type": "DragItemTrigger1Time_Display", "IsDestoryWhenFinish": false,
         "actionMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"}, "triggerEvent": [], "fadeTime": 0.2,
         "goNew": "Canvas/Slot", "goHide": "Canvas/Slot2", "soundName": "", "liZi": null,
         "triggerPos": "Canvas/Slot", "guide": null, "finEvent": []}]})";
    p.itemComponents = R"({"type": "ItemActionTrigger2", "targetTrans": [], "distance": 60})";
    ASSERT_TRUE(Load(p));
    const sea::Node& all = *Find("Canvas/All");
    // The question goes to the node, so a name passes as soon as something on it offers the
    // operation. "Play" and "Finish" are asked of both nodes because an answer from one says
    // nothing about the other.
    for (const char* op : {"SetActive", "Setdeactive", "ShowGuide", "ContinueCtrl", "ActionStart", "AddPoint",
                           "Action1Time", "Anim1Time", "Play", "ValueChange", "Finish", "AnimPlay",
                           "AnimStop", "ItemAnimPlay", "ItemAnimStop"})
        EXPECT_TRUE(sea::HasMethod(all, op)) << op;
    const sea::Node& drops = *Find("Canvas/Drops");
    for (const char* op :
         {"ChangeTarget", "Play", "Action", "ShowMark", "ShowGuideLoop", "HideGuideLoop", "Finish"})
        EXPECT_TRUE(sea::HasMethod(drops, op)) << op;
    EXPECT_TRUE(sea::HasMethod(Item()->GetNode(), "Check1Time"));  // ItemActionTrigger2 inherits the base's
    // Goes by name from the message to the creater's Finish, on to its finEvent and into the
    // probe's Note with the argument "creater". One recorded line therefore shows that the event,
    // its target and its argument were all loaded.
    sea::SendMessage(*Find("Canvas/All"), "Finish");
    EXPECT_EQ(Count("creater"), 1);
    // The pack is an object nested in an array, with node lists of its own; the scene data gives
    // one, so one must arrive.
    EXPECT_EQ(Get<seaside::DragItemContinuousAnimCreater>("Canvas/All")->touchPacks.size(), 1u);
}

}  // namespace
}  // namespace varianttest
