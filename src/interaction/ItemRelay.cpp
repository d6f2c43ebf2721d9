/*
 * Does all its work at the moment of enabling, in a fixed order: the old sequence finishes before
 * the new one plays, and NextStep comes last. An unset node or one without a UIInteractiveManager
 * is passed over, and the step still completes.
 */
#include "interaction/ItemRelay.h"

#include "platform/core/Log.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void ItemRelay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    if (endItem) {
        if (auto* m = endItem->GetComponent<UIInteractiveManager>()) {
            m->Finish();
        } else {
            sea::Log::Warning("endItem don't have UIInteractiveManager");
        }
    }
    if (startItem) {
        if (auto* m = startItem->GetComponent<UIInteractiveManager>()) {
            m->Play();
        } else {
            sea::Log::Warning("startItem don't have UIInteractiveManager");
        }
    }
    sea::Log::Info("ItemRelay finish");
    NextStep();
}

}  // namespace seaside
