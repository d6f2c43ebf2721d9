/*
 * Makes the item-carrying, inventory, relay and selection-highlight components known to the type
 * registry with their fields and callable methods. RegisterInventory adds the entries one after
 * another, and a small template covers the two highlight types that share one shape. Base types
 * matter here: some entries build on UIInteractiveItem, one on DragItemAnimLauncher, and the
 * highlights on ItemSelectEffect, which is added just before them.
 */
#include "interaction/register_inventory.h"

#include "interaction/ItemCarry.h"
#include "interaction/ItemDrag2DIsplay.h"
#include "interaction/ItemDrag2Inventory.h"
#include "interaction/ItemEntersInventory.h"
#include "interaction/ItemRelay.h"
#include "interaction/ItemSelectEffect.h"
#include "interaction/ItemSelectEffectBtn.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

namespace {

// Works for a type T that has ItemSelectEffect as its base, a Show taking a Node* and a
// ShowParticle; a type lacking one of these fails to compile. The type name is passed as text
// because the template cannot derive it from T, so the caller must keep the two in step.
template <class T>
void RegisterHighlight(sea::TypeRegistry& r, const char* name) {
    r.Add<T, ItemSelectEffect>(name)
        .Method("Show", static_cast<void (T::*)(sea::Node*)>(&T::Show))
        .Method("ShowParticle", &T::ShowParticle);
}

}  // namespace

void RegisterInventory(sea::TypeRegistry& r) {
    using C = ItemCarry;
    // ToStep1, ToStep2 and ToStep3 are separate methods callable by name, so a further step would
    // need its own line here before data could call it.
    r.Add<C, UIInteractiveItem>("ItemCarry")
        .Field("isActive", &C::isActive)
        .Field("isAction", &C::isAction)
        .Field("followStartType", &C::followStartType)
        .Field("myTriggerCheck", &C::myTriggerCheck)
        .Field("myTriggerCheck2", &C::myTriggerCheck2)
        .Field("currentStep", &C::currentStep)
        .Field("Hand", &C::Hand)
        .Field("HandContent", &C::HandContent)
        .Field("InventoryGO", &C::InventoryGO)
        .Method("StartNewRound", &C::StartNewRound)
        .Method("Cancel", &C::Cancel)
        .Method("ActionStart", &C::ActionStart)
        .Method("ActionEnd", &C::ActionEnd)
        .Method("ToStep1", &C::ToStep1)
        .Method("ToStep2", &C::ToStep2)
        .Method("ToStep3", &C::ToStep3)
        .Method("HandAnimPlay", &C::HandAnimPlay)
        .Method("GoodsAnimPlay", &C::GoodsAnimPlay)
        .Method("InvAnimPlay", &C::InvAnimPlay)
        .Method("InvShow", &C::InvShow)
        .Method("InitGoodsAnim", &C::InitGoodsAnim)
        .Method("InitInvAnim", &C::InitInvAnim);

    using E = ItemEntersInventory;
    r.Add<E, sea::Component>("ItemEntersInventory")
        .Field("Entranc", &E::Entranc)
        .Field("Inner", &E::Inner)
        .Field("soundName", &E::soundName)
        .Field("finishEvent", &E::finishEvent)
        .Field("enterEffect", &E::enterEffect)
        .Field("effectDisplayPos", &E::effectDisplayPos)
        .Method("Enter", &E::Enter);

    using W = ItemDrag2Inventory;
    r.Add<W, sea::Component>("ItemDrag2Inventory")
        .Field("StartBtn", &W::StartBtn)
        .Field("Hand", &W::Hand)
        .Field("HandContent", &W::HandContent)
        .Field("GoodsParent", &W::GoodsParent)
        .Field("GoodsArray", &W::GoodsArray)
        .Field("Inventory", &W::Inventory)
        .Field("EnterInvSound", &W::EnterInvSound)
        .Method("FinishCheck", &W::FinishCheck);

    // AnimPlay is listed again although the base entry has it, so here the name is bound through
    // this type's own AnimPlay.
    r.Add<ItemDrag2DIsplay, DragItemAnimLauncher>("ItemDrag2DIsplay")
        .Method("AnimPlay", &ItemDrag2DIsplay::AnimPlay)
        .Method("Play", &ItemDrag2DIsplay::Play);

    r.Add<ItemRelay, UIInteractiveItem>("ItemRelay")
        .Field("endItem", &ItemRelay::endItem)
        .Field("startItem", &ItemRelay::startItem);

    // Added ahead of the two highlights, which name it as their base type.
    r.Add<ItemSelectEffect, sea::Component>("ItemSelectEffect");
    RegisterHighlight<ItemSelectEffectBG>(r, "ItemSelectEffectBG");
    RegisterHighlight<ItemSelectEffectBG2>(r, "ItemSelectEffectBG2");
    r.Add<ItemSelectEffectBtn, sea::Component>("ItemSelectEffectBtn")
        .Field("ShowOnParent", &ItemSelectEffectBtn::ShowOnParent)
        .Method("Click", &ItemSelectEffectBtn::Click);
}

}  // namespace seaside
