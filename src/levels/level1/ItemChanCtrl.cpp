/*
 * Reduces repeated reports, which arrive through the registered method names, to a flag that
 * changes only on a real crossing of the pile's edge.
 */
#include "levels/level1/ItemChanCtrl.h"

#include "levels/level1/ShaCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void ItemChanCtrl::Register(sea::TypeRegistry& r) {
    r.Add<ItemChanCtrl, sea::Component>("ItemChanCtrl")
        .Field("shaCtrl", &ItemChanCtrl::shaCtrl)
        .Method("InTrigger", &ItemChanCtrl::InTrigger)
        .Method("OutTrigger", &ItemChanCtrl::OutTrigger);
}

void ItemChanCtrl::Set(bool over) {
    if (isInTrigger == over) return;
    isInTrigger = over;
    // Reached only on a change, so a repeated report leaves the list alone.
    for (auto& t : tweeners) t.Kill();
    tweeners.clear();
}

void ItemChanCtrl::InTrigger() { Set(true); }

void ItemChanCtrl::OutTrigger() { Set(false); }

}  // namespace seaside
