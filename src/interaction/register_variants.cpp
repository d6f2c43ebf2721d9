/*
 * Adds the drag variants to a type registry in four file-local helpers, which RegisterDragVariants
 * calls in turn. The helpers chain Field and Method calls onto Add, tying a name used by scene
 * data or messages to a member pointer. The second template argument of Add is the base as the
 * registry sees it, so a class entered directly under sea::Component lists its fields in full,
 * even those it has in common with a sibling. The helpers share nothing but the registry, and no
 * helper names a base added by another.
 */
#include "interaction/register_variants.h"

#include "interaction/DragItem.h"
#include "interaction/DragItemAnimReceiver.h"
#include "interaction/DragItemContinuousAnim.h"
#include "interaction/DragItemContinuousAnimBase.h"
#include "interaction/DragItemContinuousAnimCreater.h"
#include "interaction/DragItemContinuousTarget.h"
#include "interaction/DragItemTrigger1Time.h"
#include "interaction/DragItemTrigger1Time_Display.h"
#include "interaction/DragToTrigger.h"
#include "interaction/ItemActionTrigger.h"
#include "interaction/ItemActionTrigger2.h"
#include "interaction/ItemActionTrigger4.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "interaction/TargetPos.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/ProgressBar.h"

namespace seaside {

namespace {

// ItemActionTrigger2 goes in under ItemActionTrigger, whereas ItemActionTrigger4 hangs directly
// from sea::Component and has to spell out its own interface.
void RegisterTriggers(sea::TypeRegistry& r) {
    // Adds nothing to the base's fields; its own check and arming replace the base's.
    r.Add<ItemActionTrigger2, ItemActionTrigger>("ItemActionTrigger2");
    using T = ItemActionTrigger4;
    // Six settings come in pairs, the second name ending in 2: targetTrans, IsTriggerInOrder,
    // distance, checkPoint, is1Time1Target and isBackHomeWhenFinish. The other six fields, such as
    // triggerEvent and isActive, exist once. A new setting that differs between the two sets
    // therefore needs two entries.
    r.Add<T, sea::Component>("ItemActionTrigger4")
        .Field("targetTrans", &T::targetTrans)
        .Field("IsTriggerInOrder", &T::IsTriggerInOrder)
        .Field("distance", &T::distance)
        .Field("checkPoint", &T::checkPoint)
        .Field("isShowGuide", &T::isShowGuide)
        .Field("guideTypeIsHand", &T::guideTypeIsHand)
        .Field("triggerEvent", &T::triggerEvent)
        .Field("parentDragItem", &T::parentDragItem)
        .Field("isActive", &T::isActive)
        .Field("is1Time1Target", &T::is1Time1Target)
        .Field("isBackHomeWhenFinish", &T::isBackHomeWhenFinish)
        .Field("targetTrans2", &T::targetTrans2)
        .Field("IsTriggerInOrder2", &T::IsTriggerInOrder2)
        .Field("distance2", &T::distance2)
        .Field("checkPoint2", &T::checkPoint2)
        .Field("is1Time1Target2", &T::is1Time1Target2)
        .Field("isBackHomeWhenFinish2", &T::isBackHomeWhenFinish2)
        .Field("lastPos", &T::lastPos)
        .Method("SetActive", &T::SetActive)
        .Method("Setdeactive", &T::Setdeactive)
        .Method("ShowGuide", &T::ShowGuide)
        .Method("ContinueCtrl", &T::ContinueCtrl)
        .Method("ActionStart", &T::ActionStart)
        .Method("AddPoint", &T::AddPoint);
}

// The two types have much in common, yet neither is the registered base of the other. A field or
// method meant for both, such as fadeTime or ShowGuideLoop, needs an entry in each chain.
void RegisterDrops(sea::TypeRegistry& r) {
    using D = DragItemTrigger1Time;
    // The cast on ShowMark picks the form without arguments, because a bare overloaded name would
    // leave the type of Method's argument undecided.
    r.Add<D, sea::Component>("DragItemTrigger1Time")
        .Field("IsDestoryWhenFinish", &D::IsDestoryWhenFinish)
        .Field("IsHideWhenFinish", &D::IsHideWhenFinish)
        .Field("actionMsg", &D::actionMsg)
        .Field("triggerEvent", &D::triggerEvent)
        .Field("fadeTime", &D::fadeTime)
        .Field("triggerTime", &D::triggerTime)
        .Field("triggerPos", &D::triggerPos)
        .Field("m_dragItem", &D::m_dragItem)
        .Method("ChangeTarget", &D::ChangeTarget)
        .Method("Play", &D::Play)
        .Method("Action", &D::Action)
        .Method("ShowMark", static_cast<void (D::*)()>(&D::ShowMark))
        .Method("ShowGuideLoop", &D::ShowGuideLoop)
        .Method("HideGuideLoop", &D::HideGuideLoop);
    using V = DragItemTrigger1Time_Display;
    // Compared with the entry above, it lacks IsHideWhenFinish, triggerTime and m_dragItem, and
    // brings goNew, goHide, soundName, liZi, guide and finEvent plus a Finish method.
    r.Add<V, sea::Component>("DragItemTrigger1Time_Display")
        .Field("IsDestoryWhenFinish", &V::IsDestoryWhenFinish)
        .Field("actionMsg", &V::actionMsg)
        .Field("triggerEvent", &V::triggerEvent)
        .Field("fadeTime", &V::fadeTime)
        .Field("goNew", &V::goNew)
        .Field("goHide", &V::goHide)
        .Field("soundName", &V::soundName)
        .Field("liZi", &V::liZi)
        .Field("triggerPos", &V::triggerPos)
        .Field("guide", &V::guide)
        .Field("finEvent", &V::finEvent)
        .Method("ChangeTarget", &V::ChangeTarget)
        .Method("Play", &V::Play)
        .Method("Action", &V::Action)
        .Method("ShowMark", static_cast<void (V::*)()>(&V::ShowMark))
        .Method("ShowGuideLoop", &V::ShowGuideLoop)
        .Method("HideGuideLoop", &V::HideGuideLoop)
        .Method("Finish", &V::Finish);
}

// Builds a chain of bases from the root down: DragItemContinuousTarget, then
// DragItemContinuousAnimBase, then DragItemContinuousAnim. In this order a base is already in the
// registry when a derived type names it.
void RegisterContinuous(sea::TypeRegistry& r) {
    r.Add<DragItemContinuousTarget, sea::Component>("DragItemContinuousTarget");
    using B = DragItemContinuousAnimBase;
    // By message the item is a node and the completion result is dropped.
    r.Add<B, DragItemContinuousTarget>("DragItemContinuousAnimBase")
        .Field("value", &B::value)
        .Field("durationTime", &B::durationTime)
        .Field("valueChangeEvent", &B::valueChangeEvent)
        .Method("Action1Time", &B::Action1TimeBy)
        .Method("Anim1Time", &B::Anim1TimeBy);
    // Lists progressBar alone; value, durationTime and valueChangeEvent are entered on its base.
    r.Add<DragItemContinuousAnim, B>("DragItemContinuousAnim")
        .Field("progressBar", &DragItemContinuousAnim::progressBar);
    using C = DragItemContinuousAnimCreater;
    // Not part of that chain, although value and durationTime have the same names: its base is
    // sea::Component, so it lists them itself.
    r.Add<C, sea::Component>("DragItemContinuousAnimCreater")
        .Field("value", &C::value)
        .Field("durationTime", &C::durationTime)
        .Field("dragItemGO", &C::dragItemGO)
        .Field("touchPacks", &C::touchPacks)
        .Field("rangeWidth", &C::rangeWidth)
        .Field("finEvent", &C::finEvent)
        .Method("Play", &C::Play)
        .Method("ValueChange", &C::ValueChange)
        .Method("Finish", &C::Finish);
}

// Four independent types, all directly under sea::Component: two offer fields alone, one a method
// alone, and RepeatedlyDragItemToChange both.
void RegisterMarkers(sea::TypeRegistry& r) {
    using P = RepeatedlyDragItemToChange;
    r.Add<P, sea::Component>("RepeatedlyDragItemToChange")
        .Field("DragItemParent", &P::DragItemParent)
        .Field("TargetParent", &P::TargetParent)
        .Field("particle", &P::particle)
        .Field("isAnimPlaying", &P::isAnimPlaying)
        .Method("AnimPlay", &P::AnimPlay)
        .Method("AnimStop", &P::AnimStop)
        .Method("ItemAnimPlay", &P::ItemAnimPlay)
        .Method("ItemAnimStop", &P::ItemAnimStop);
    r.Add<TargetPos, sea::Component>("TargetPos")
        .Field("Auto2Root", &TargetPos::Auto2Root)
        .Field("radius", &TargetPos::radius)
        .Field("alwaysDisplay", &TargetPos::alwaysDisplay);
    r.Add<DragItemAnimReceiver, sea::Component>("DragItemAnimReceiver")
        .Method("AnimPlay", &DragItemAnimReceiver::AnimPlay);
    r.Add<DragToTrigger, sea::Component>("DragToTrigger")
        .Field("point", &DragToTrigger::point)
        .Field("isDraging", &DragToTrigger::isDraging)
        .Field("castLayerMask", &DragToTrigger::castLayerMask);
}

}  // namespace

void RegisterDragVariants(sea::TypeRegistry& r) {
    RegisterTriggers(r);
    RegisterDrops(r);
    RegisterContinuous(r);
    RegisterMarkers(r);
}

}  // namespace seaside
