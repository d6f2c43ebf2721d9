/*
 * Gives the default answer to a hit: freeze the item, wait a second, then hand control back to it.
 */
#include "interaction/DragItemAnimLauncher.h"

#include "core/DeferredCall.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItemBase.h"
#include "platform/ui/CanvasGroup.h"

namespace seaside {

void DragItemAnimLauncher::AnimPlay(sea::Node* targetGO) {
    DragGuideLink::End();
    if (!targetGO) return;
    targetGO->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    DragItemActionStart(targetGO);
    sea::Ref<sea::Node> item(targetGO);
    // The item may be destroyed during the wait, so the callback holds a weak reference and checks
    // it before touching the node.
    DeferredCall::Run(1.0f, [item] {
        if (!item.Alive()) return;
        item->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
        if (auto* d = DragItemBase::Of(item.Get())) d->ContinueCtrl();
    });
}

void DragItemAnimLauncher::DragItemActionStart(sea::Node* targetGO) {
    if (!targetGO) return;
    if (auto* d = DragItemBase::Of(targetGO)) d->ActionStart();
}

}  // namespace seaside
