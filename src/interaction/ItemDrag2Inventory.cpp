/*
 * Keeps no count of its own: on each finishEvent of the inventory it looks again for active
 * TriggerActivation parts below GoodsParent, and only when none remains does it advance the
 * sequences and stop listening. With three goods lying there, the report for the first still finds
 * two and returns. Without a GoodsParent the first report finishes the step.
 */
#include "interaction/ItemDrag2Inventory.h"

#include "core/MyPlaySound.h"
#include "interaction/ItemEntersInventory.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Log.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

namespace {
ItemEntersInventory* InventoryOf(const sea::Ref<sea::Node>& node) {
    return node ? node->GetComponent<ItemEntersInventory>() : nullptr;
}
}  // namespace

void ItemDrag2Inventory::OnFirstFrame() {
    ItemEntersInventory* inventory = InventoryOf(Inventory);
    if (!inventory) {
        sea::Log::Error("ItemDrag2Inventory " + GetNode().Name() +
                        ": the inventory has no ItemEntersInventory");
        return;
    }
    sea::Ref<ItemDrag2Inventory> self(this);
    listener_ = inventory->finishEvent.AddListener([self] {
        if (self) self->FinishCheck();
    });
}

void ItemDrag2Inventory::FinishCheck() {
    if (done_) return;
    if (GoodsParent) {
        for (const TriggerActivation* t : GoodsParent->GetComponentsInChildren<TriggerActivation>(false))
            if (t->IsActiveAndEnabled()) return;  // a good is still lying about
    }
    // Set before the sequences move on, so a further report arriving while they do so is ignored.
    done_ = true;
    if (auto* start = StartBtn ? StartBtn->GetComponent<UIInteractiveManager>() : nullptr) start->PlayNext();
    if (auto* hand = Hand ? Hand->GetComponent<UIInteractiveManager>() : nullptr)
        if (hand->isPlaying()) hand->PlayNext();
    MyPlaySound::PlayDef(SoundName::Cheer);
    if (ItemEntersInventory* inventory = InventoryOf(Inventory))
        inventory->finishEvent.RemoveListener(listener_);
}

}  // namespace seaside
