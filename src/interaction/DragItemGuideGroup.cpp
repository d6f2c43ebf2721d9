/*
 * Switches member hints by list order: all off at first, then the first active item's on.
 */
#include "interaction/DragItemGuideGroup.h"

#include "interaction/DragItem.h"
#include "interaction/DragItemGuide2.h"

namespace seaside {

void DragItemGuideGroup::OnFirstFrame() {
    for (auto& ref : items)
        if (auto* item = ref.Get())
            if (auto* hint = item->GetNode().GetComponent<DragItemGuide2>()) hint->SetEnabled(false);
}

void DragItemGuideGroup::OnTick() {
    // "Active" is the item accepting drags (its isActive flag).
    for (auto& ref : items) {
        auto* item = ref.Get();
        if (!item || !item->isActive) continue;
        if (auto* hint = item->GetNode().GetComponent<DragItemGuide2>()) hint->SetEnabled(true);
        // The search ends at the first active item even when it has no hint, so later members
        // wait.
        return;
    }
}

}  // namespace seaside
