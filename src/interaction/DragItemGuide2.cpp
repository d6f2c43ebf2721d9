/*
 * Passes guide settings to the item's trigger once, then polls the item each frame and asks the
 * shared Guide for a hand on this node.
 */
#include "interaction/DragItemGuide2.h"

#include "interaction/DragItem.h"
#include "interaction/Guide.h"
#include "interaction/ItemActionTrigger.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace seaside {

void DragItemGuide2::OnFirstFrame() {
    if (!isActiveWithDragItem) return;
    DragItem* item = GetNode().GetComponent<DragItem>();
    dragItem = sea::Ref<DragItem>(item);
    if (!item) {
        sea::Log::Error("Dragitem is null");
        isActive = false;
        return;
    }
    // A trigger on the item's own node takes precedence over one found through its children.
    ItemActionTrigger* trigger = item->GetNode().GetComponent<ItemActionTrigger>();
    if (!trigger) trigger = item->GetNode().GetComponentInChildren<ItemActionTrigger>(true);
    if (trigger) {
        // Copied once, so later changes to these fields do not reach the trigger.
        trigger->isShowGuide = ShowGuide;
        trigger->guideTypeIsHand = guideTypeIsHand;
    }
    itemActionTrigger = sea::Ref<ItemActionTrigger>(trigger);
}

void DragItemGuide2::OnTick() {
    if (const DragItem* item = dragItem.Get()) isActive = item->isActive && !item->isInAction;
    if (isActive && ShowGuideSelf) Play();
}

void DragItemGuide2::Play() {
    if (!isActive || sea::Input::Held()) return;
    const ItemActionTrigger* trigger = itemActionTrigger.Get();
    // Only an existing trigger with an empty target list suppresses the hand; without a trigger it
    // still appears.
    if (trigger && trigger->targetTrans.empty()) return;
    if (Guide* g = Guide::Instance()) g->CreateAt(GetNode());
}

}  // namespace seaside
