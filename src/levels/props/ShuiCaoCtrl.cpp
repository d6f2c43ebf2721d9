/*
 * Two flags, one set by each part, gate a shared check that runs the success steps. Nothing here
 * clears them.
 */
#include "levels/props/ShuiCaoCtrl.h"

#include "core/MyPlaySound.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void ShuiCaoCtrl::Register(sea::TypeRegistry& r) {
    using S = ShuiCaoCtrl;
    r.Add<S, sea::Component>("ShuiCaoCtrl")
        .Field("status1", &S::status1)
        .Field("status2", &S::status2)
        .Field("BtnManager", &S::BtnManager)
        .Field("DragItem", &S::DragItem)
        .Method("Finish1", &S::Finish1)
        .Method("Finish2", &S::Finish2)
        .Method("CheckFinish", &S::CheckFinish);
}

void ShuiCaoCtrl::Finish1() {
    status1 = true;
    CheckFinish();
}

void ShuiCaoCtrl::Finish2() {
    status2 = true;
    CheckFinish();
}

void ShuiCaoCtrl::CheckFinish() {
    // The first part to report stops here: with status1 true and status2 still false, nothing is
    // played or moved.
    if (!status1 || !status2) return;
    MyPlaySound::Play("xiaochenggong");
    // An empty reference skips its own step only; the other still runs.
    if (auto* buttons = BtnManager.Get()) buttons->Finish();
    if (auto* drag = DragItem.Get()) drag->PlayNext();
}

}  // namespace seaside
