/*
 * Binds the campfire, skewer, grill and meal components to the type registry, so that scene data
 * can fill their fields and their methods can be called by name. RegisterLevel2Campfire is the
 * single entry: it adds the collision layer and then runs one helper per stage. The helpers share
 * no state beyond the registry passed to them. Each string is a name that data or messages rely
 * on, so renaming a C++ member must leave its string alone unless those users change too.
 */
#include "levels/level2/register_campfire.h"

#include "levels/level2/ChuanFishMove.h"
#include "levels/level2/EatFishCtrl.h"
#include "levels/level2/FishCookingManager.h"
#include "levels/level2/FreeSlotDrop.h"
#include "levels/level2/KaoYuCtrl.h"
#include "levels/level2/KaoYuManager.h"
#include "levels/level2/Lv2_2GameManager.h"
#include "levels/level2/PanFinishCtrl.h"
#include "levels/level2/PanStartCtrl.h"
#include "levels/level2/PeopleEatFish.h"
#include "levels/level2/YuChuan.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "shell/VictoryView.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

void RegisterCampfire(sea::TypeRegistry& r) {
    using G = Lv2_2GameManager;
    // The base given is sea::Component, not the Singleton template the class derives from
    // directly, so that template needs no entry of its own. The methods follow the course of the
    // part: Play starts the stones, ShiTouFinish the first wood, MuTouFinish the second,
    // MuTou2Finish the fish stage, and Finish leads to FinishEffect.
    r.Add<G, sea::Component>("Lv2_2GameManager")
        .Field("shitou", &G::shitou)
        .Field("mutou1", &G::mutou1)
        .Field("mutou2", &G::mutou2)
        .Field("shitouXu", &G::shitouXu)
        .Field("mutou1Xu", &G::mutou1Xu)
        .Field("mutou2Xu", &G::mutou2Xu)
        .Field("yu", &G::yu)
        .Field("victoryView", &G::victoryView)
        .Method("Play", &G::Play)
        .Method("ShiTouFinish", &G::ShiTouFinish)
        .Method("MuTouFinish", &G::MuTouFinish)
        .Method("MuTou2Finish", &G::MuTou2Finish)
        .Method("Finish", &G::Finish)
        .Method("FinishEffect", &G::FinishEffect);
}

// Covers the stage in which pieces go onto the sticks: the manager, the drop handling, the skewer
// itself and the moving pieces.
void RegisterSkewers(sea::TypeRegistry& r) {
    using F = FishCookingManager;
    r.Add<F, sea::Component>("FishCookingManager")
        .Field("skewerTemplate", &F::skewerTemplate)
        .Field("panYus", &F::panYus)
        .Field("panFinish", &F::panFinish)
        .Field("finishCount", &F::finishCount)
        .Field("lastEntity", &F::lastEntity)
        .Field("finishMessage", &F::finishMessage)
        .Method("Play", &F::Play)
        .Method("CreateYuChuan", &F::CreateYuChuan)
        .Method("ShowPanYu", &F::ShowPanYu)
        .Method("ShowPanYu2", &F::ShowPanYu2)
        .Method("ShowFinishPan", &F::ShowFinishPan)
        .Method("Finish", &F::Finish);

    r.Add<FreeSlotDrop, sea::Component>("FreeSlotDrop")
        .Field("items", &FreeSlotDrop::items)
        .Field("slots", &FreeSlotDrop::slots)
        .Field("outlines", &FreeSlotDrop::outlines)
        .Field("placedName", &FreeSlotDrop::placedName);

    using Y = YuChuan;
    // ShowNext and the four ShowYu methods are all callable, but only ShowNext counts. After a
    // direct ShowYu1 the next ShowNext would still begin with yu1, so a scene should drive one
    // skewer by one of the two ways. placed_ is left out of the fields, so scene data cannot start
    // a skewer partly filled.
    r.Add<Y, sea::Component>("YuChuan")
        .Field("yu0", &Y::yu0)
        .Field("yu1", &Y::yu1)
        .Field("yu2", &Y::yu2)
        .Field("yu3", &Y::yu3)
        .Field("yu0_2", &Y::yu0_2)
        .Field("yu1_2", &Y::yu1_2)
        .Field("yu2_2", &Y::yu2_2)
        .Field("yu3_2", &Y::yu3_2)
        .Field("yuInPan0", &Y::yuInPan0)
        .Field("yuInPan1", &Y::yuInPan1)
        .Field("yuInPan2", &Y::yuInPan2)
        .Field("yuInPan3", &Y::yuInPan3)
        .Field("finishMessage", &Y::finishMessage)
        .Field("panZi", &Y::panZi)
        .Field("qian1", &Y::qian1)
        .Field("qian2", &Y::qian2)
        .Field("nextSpot", &Y::nextSpot)
        .Field("fullEvent", &Y::fullEvent)
        .Method("ShowNext", &Y::ShowNext)
        .Method("ShowYu0", &Y::ShowYu0)
        .Method("ShowYu1", &Y::ShowYu1)
        .Method("ShowYu2", &Y::ShowYu2)
        .Method("ShowYu3", &Y::ShowYu3);

    using M = ChuanFishMove;
    r.Add<M, sea::Component>("ChuanFishMove")
        .Field("targetPos", &M::targetPos)
        .Field("finishMessage", &M::finishMessage)
        .Method("Move", &M::Move);
}

void RegisterGrill(sea::TypeRegistry& r) {
    using S = PanStartCtrl;
    // count is both the number of calls so far and the index of the next item, here and in
    // PanFinishCtrl. As a registered field it can be set by scene data, and a value of 2 would
    // make the first call act on the third item.
    r.Add<S, sea::Component>("PanStartCtrl")
        .Field("count", &S::count)
        .Field("items", &S::items)
        .Method("StartNext", &S::StartNext);

    using P = PanFinishCtrl;
    r.Add<P, sea::Component>("PanFinishCtrl")
        .Field("count", &P::count)
        .Field("items", &P::items)
        .Method("Add", &P::Add);

    using K = KaoYuManager;
    r.Add<K, sea::Component>("KaoYuManager")
        .Field("panStart", &K::panStart)
        .Field("panFinish", &K::panFinish)
        .Field("kaoJia", &K::kaoJia)
        .Field("chuan", &K::chuan)
        .Field("finishMessage", &K::finishMessage)
        .Method("Play", &K::Play)
        .Method("Finish", &K::Finish);

    using C = KaoYuCtrl;
    r.Add<C, sea::Component>("KaoYuCtrl")
        .Field("sheng", &C::sheng)
        .Field("shu", &C::shu)
        .Field("canvasGroup", &C::canvasGroup)
        .Field("sliderView", &C::sliderView)
        .Field("slider", &C::slider)
        .Field("panStartCtrl", &C::panStartCtrl)
        .Field("panFinishCtrl", &C::panFinishCtrl)
        .Field("kaoYuManager", &C::kaoYuManager)
        .Field("count", &C::count)
        .Method("CookFirst", &C::CookFirst)
        .Method("KaoYuStart", &C::KaoYuStart)
        .Method("KaoYuEnd", &C::KaoYuEnd)
        .Method("MoveEnd", &C::MoveEnd);
}

// Covers the last stage, where the grilled fish are handed out.
void RegisterMeal(sea::TypeRegistry& r) {
    using P = PeopleEatFish;
    // No method is registered because nothing needs to call this component by name: it listens to
    // the trigger on its own node and reacts in OnFishGiven.
    r.Add<P, sea::Component>("PeopleEatFish")
        .Field("isEating", &P::isEating)
        .Field("display", &P::display)
        .Field("Anim", &P::Anim);

    using E = EatFishCtrl;
    r.Add<E, sea::Component>("EatFishCtrl")
        .Field("mainView", &E::mainView)
        .Field("peoples", &E::peoples)
        .Field("pan", &E::pan)
        .Field("isPlaying", &E::isPlaying)
        .Field("isFinish", &E::isFinish)
        .Method("Play", &E::Play)
        .Method("Finish", &E::Finish);
}

}  // namespace

// Has to run before a scene using these components is loaded, since their type names can be
// resolved only once they are registered.
void RegisterLevel2Campfire(sea::TypeRegistry& r) {
    // The family members are hit by the dragged fish on a layer of their own.
    sea::Layers::Add("People");
    // The order of these four calls is free: every type here names sea::Component as its base, so
    // none waits for a type from another group.
    RegisterCampfire(r);
    RegisterSkewers(r);
    RegisterGrill(r);
    RegisterMeal(r);
}

}  // namespace seaside
