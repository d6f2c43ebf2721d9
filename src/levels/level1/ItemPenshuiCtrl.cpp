/*
 * Forwards every over-the-pile report to the pile as a message, while its own flag and tween list
 * change only on a crossing.
 */
#include "levels/level1/ItemPenshuiCtrl.h"

#include "core/MyPlaySound.h"
#include "levels/level1/ShaCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void ItemPenshuiCtrl::Register(sea::TypeRegistry& r) {
    r.Add<ItemPenshuiCtrl, sea::Component>("ItemPenshuiCtrl")
        .Field("shaCtrl", &ItemPenshuiCtrl::shaCtrl)
        .Field("effect", &ItemPenshuiCtrl::effect)
        .Method("InTrigger", &ItemPenshuiCtrl::InTrigger)
        .Method("OutTrigger", &ItemPenshuiCtrl::OutTrigger);
}

void ItemPenshuiCtrl::InTrigger() {
    sea::Ref<ItemPenshuiCtrl> self(this);
    if (ShaCtrl* pile = shaCtrl.Get()) sea::SendMessage(pile->GetNode(), "DisplayValue3Add");
    // The message runs another component's code, so this one is checked for still being alive
    // before its flag is read.
    if (!self || isInTrigger) return;
    isInTrigger = true;
    for (auto& t : tweeners) t.Kill();
    tweeners.clear();
}

void ItemPenshuiCtrl::OutTrigger() {
    // Comes before the flag test, so a report without an earlier entry silences the sound too.
    MyPlaySound::Stop("淋浴水声");
    if (!isInTrigger) return;
    isInTrigger = false;
    for (auto& t : tweeners) t.Kill();
    tweeners.clear();
}

}  // namespace seaside
