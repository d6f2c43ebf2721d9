/*
 * Hands one type registry to the Register function of each Level 1 component included here, so
 * that a single call adds them all.
 */
#include "levels/level1/register_level1.h"

#include "levels/level1/ItemChanCtrl.h"
#include "levels/level1/ItemPenshuiCtrl.h"
#include "levels/level1/ItemTongCtrl.h"
#include "levels/level1/Lv1BG.h"
#include "levels/level1/Lv1DecoGuide.h"
#include "levels/level1/Lv1GameManager.h"
#include "levels/level1/Lv1MeiMeiVictory.h"
#include "levels/level1/Lv1_Part2Ctrl.h"
#include "levels/level1/ShaChangeCtrl.h"
#include "levels/level1/ShaCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

// Nothing here finds types by itself: a new component needs its include and its own call.
void RegisterLevel1(sea::TypeRegistry& r) {
    Lv1BG::Register(r);
    ShaCtrl::Register(r);
    ItemTongCtrl::Register(r);
    ItemPenshuiCtrl::Register(r);
    ItemChanCtrl::Register(r);
    ShaChangeCtrl::Register(r);
    Lv1GameManager::Register(r);
    Lv1MeiMeiVictory::Register(r);
    Lv1_Part2Ctrl::Register(r);
    Lv1DecoGuide::Register(r);
}

}  // namespace seaside
