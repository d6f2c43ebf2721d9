/*
 * Pairs dropped items with slots at run time through the shared list of free slots. On the first
 * frame every usable item gets that list as its targets and a listener on its trigger. A hit then
 * leads to Drop, which takes the slot out of the list, fills in the item's display for that slot,
 * removes the slot from the other items and runs the display's action last.
 */
#include "levels/level2/FreeSlotDrop.h"

#include <algorithm>

#include "interaction/DragItem.h"
#include "interaction/DragItemTrigger1Time_Display.h"
#include "interaction/ItemActionTrigger.h"
#include "platform/core/Log.h"

namespace seaside {

void FreeSlotDrop::OnFirstFrame() {
    sea::Node* itemParent = items.Get();
    sea::Node* slotParent = slots.Get();
    if (!itemParent || !slotParent) {
        sea::Log::Error("FreeSlotDrop on '" + GetNode().Path() + "': items and slots must both be set");
        return;
    }
    // The list must be complete before the loop over the items, which passes it to each of them.
    free_.clear();
    for (size_t i = 0; i < slotParent->ChildCount(); ++i) free_.emplace_back(slotParent->Child(i));
    sea::Ref<FreeSlotDrop> self(this);
    for (size_t i = 0; i < itemParent->ChildCount(); ++i) {
        auto* item = itemParent->Child(i)->GetComponent<DragItem>();
        ItemActionTrigger* trigger = item ? item->GetItemActionTrigger() : nullptr;
        if (!trigger || !item->GetNode().GetComponent<DragItemTrigger1Time_Display>()) {
            sea::Log::Warning("FreeSlotDrop on '" + GetNode().Path() + "': '" + itemParent->Child(i)->Name() +
                              "' is no drag item dropping into a slot; left as it is");
            continue;
        }
        item->ChangeTarget(free_);
        sea::Ref<DragItem> itemRef(item);
        trigger->triggerEvent.AddListener([self, itemRef](sea::Node* slot) {
            if (self && itemRef) self->Drop(*itemRef.Get(), slot);
        });
    }
}

void FreeSlotDrop::Drop(DragItem& item, sea::Node* slot) {
    auto* display = item.GetNode().GetComponent<DragItemTrigger1Time_Display>();
    if (!display || !slot) return;
    const auto at = std::find(free_.begin(), free_.end(), sea::Ref<sea::Node>(slot));
    // The free list has the last word: a hit on a slot no longer in it changes nothing, whatever
    // the item was still aiming at.
    if (at == free_.end()) {
        sea::Log::Warning("FreeSlotDrop on '" + GetNode().Path() + "': '" + slot->Name() + "' is taken already");
        return;
    }
    free_.erase(at);
    display->triggerPos = slot;
    display->goNew = slot->Find(placedName);
    const int index = slot->SiblingIndex();
    sea::Node* outlineParent = outlines.Get();
    // Outlines are matched by sibling index. With 3 outlines, the slot at index 3 gets null, so no
    // outline is named for hiding.
    display->goHide = outlineParent && index < int(outlineParent->ChildCount()) ? outlineParent->Child(size_t(index))
                                                                               : nullptr;
    display->actionMsg.TargetGO = slot;
    // The others no longer aim at the slot now taken.
    if (sea::Node* itemParent = items.Get())
        for (size_t i = 0; i < itemParent->ChildCount(); ++i)
            if (auto* other = itemParent->Child(i)->GetComponent<DragItem>(); other && other != &item)
                other->RemoveTarget(slot);
    // Runs after the fields above are set, since they tell the display which slot this drop is
    // for.
    display->Action();
}

}  // namespace seaside
