/*
 * Tells the type registry about the drag-item components: their names, base types, and the fields
 * and methods that can be reached by name. RegisterInteraction is the entry point; it passes one
 * registry to three file-local helpers for the types with long lists and adds the smaller types
 * itself. An entry is built by chaining, so a Field or Method call belongs to the Add that opened
 * the chain. The code keeps no state of its own, and all results end up in the registry passed in.
 */
#include "interaction/register.h"

#include "interaction/DragItem.h"
#include "interaction/DragItemAnimLauncher.h"
#include "interaction/DragItemClickCtrl.h"
#include "interaction/DragItemDisplay.h"
#include "interaction/DragItemRangeArea.h"
#include "interaction/DragItemSound.h"
#include "interaction/DragItemToTarget.h"
#include "interaction/ItemActionTrigger.h"
#include "interaction/PointerDown.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace seaside {

namespace {

// What both kinds of drag item offer; each registers only its own fields and operations on top.
void RegisterDragItemBase(sea::TypeRegistry& r) {
    using D = DragItemBase;
    // The string is the name the registry knows a member by, while the member pointer follows the
    // C++ name. Renaming a member therefore means changing the pointer here, but changing the
    // string too also changes the name that scene data must use. ChangeTarget and ShowMark are
    // cast to an exact signature because the bare address of an overloaded method does not say
    // which overload is meant. The Node* form of ChangeTarget and the parameterless form of
    // ShowMark are thus the ones callable by name.
    r.Add<D, sea::Component>("DragItemBase")
        .Field("UIIcon", &D::UIIcon)
        .Field("DragImage", &D::DragImage)
        .Field("AutoPlay", &D::AutoPlay)
        .Field("AutoBackWhenCancel", &D::AutoBackWhenCancel)
        .Field("defPos", &D::defPos)
        .Field("ShakeWhenDisable", &D::ShakeWhenDisable)
        .Field("disableEvent", &D::disableEvent)
        .Field("MarkWhenFinish", &D::MarkWhenFinish)
        .Field("MarkWhenCall", &D::MarkWhenCall)
        .Field("mark", &D::mark)
        .Field("backHomeTime", &D::backHomeTime)
        .Field("backHomeSound", &D::backHomeSound)
        .Field("isActive", &D::isActive)
        .Field("isPickUp", &D::isPickUp)
        .Field("isInAction", &D::isInAction)
        .Field("ChildActionStartEvent", &D::ChildActionStartEvent)
        .Field("ChildActionStopEvent", &D::ChildActionStopEvent)
        .Field("isCanClick", &D::isCanClick)
        .Field("clickEvent", &D::clickEvent)
        .Field("clickMessage", &D::clickMessage)
        .Field("autoCloseMousePos", &D::autoCloseMousePos)
        .Field("oneTimeOneDrag", &D::oneTimeOneDrag)
        .Field("playForever", &D::playForever)
        .Field("dragEffect", &D::dragEffect)
        .Field("ChangeTopCanvasWhenDrag", &D::ChangeTopCanvasWhenDrag)
        .Field("HideUIWhenDrag", &D::HideUIWhenDrag)
        .Field("finMsg", &D::finMsg)
        .Field("finEvent", &D::finEvent)
        .Field("isFinish", &D::isFinish)
        .Method("Play", &D::Play)
        .Method("DragStart", &D::DragStart)
        .Method("DragEnd", &D::DragEnd)
        .Method("BackHome", &D::BackHome)
        .Method("BackHomeImmediate", &D::BackHomeImmediate)
        .Method("BackHomeSetting", &D::BackHomeSetting)
        .Method("PlayNext", &D::PlayNext)
        .Method("ActionStart", &D::ActionStart)
        .Method("ActionEnd", &D::ActionEnd)
        .Method("ContinueCtrl", &D::ContinueCtrl)
        .Method("ChangeParent", &D::ChangeParent)
        .Method("ChangeTarget", static_cast<void (D::*)(sea::Node*)>(&D::ChangeTarget))
        .Method("RemoveTarget", &D::RemoveTarget)
        .Method("ShowGuide", &D::ShowGuide)
        .Method("ClickOneTime", &D::ClickOneTime)
        .Method("ShowMark", static_cast<void (D::*)()>(&D::ShowMark))
        .Method("ShowGuideLoop", &D::ShowGuideLoop)
        .Method("HideGuideLoop", &D::HideGuideLoop)
        .Method("AddTouchImage", &D::AddTouchImage);
}

void RegisterDragItem(sea::TypeRegistry& r) {
    using D = DragItem;
    // Naming DragItemBase as the base ties this entry to the shared list, so AutoPlay, finEvent or
    // DragStart are not repeated here. Put a member that both this type and the track item need
    // into the shared list, not into this one.
    r.Add<D, DragItemBase>("DragItem")
        .Field("ShakeWhenNoTouch", &D::ShakeWhenNoTouch)
        .Field("leftTopPos", &D::leftTopPos)
        .Field("rightBottomPos", &D::rightBottomPos)
        .Field("guideGO", &D::guideGO)
        .Method("PlayWithShow", &D::PlayWithShow)
        .Method("PlayWithAnim", &D::PlayWithAnim)
        .Method("Show", &D::Show)
        .Method("Hide", &D::Hide)
        .Method("Shake1Time", &D::Shake1Time);
}

void RegisterTrigger(sea::TypeRegistry& r) {
    using T = ItemActionTrigger;
    // This type has sea::Component as its base, not DragItemBase. Its finMsg, ActionStart,
    // ContinueCtrl and ShowGuide are therefore entries of their own, although the shared drag-item
    // list uses the same names, and a change to one list leaves the other as it is.
    r.Add<T, sea::Component>("ItemActionTrigger")
        .Field("targetTrans", &T::targetTrans)
        .Field("IsTriggerInOrder", &T::IsTriggerInOrder)
        .Field("distance", &T::distance)
        .Field("checkPoint", &T::checkPoint)
        .Field("checkDisableGO", &T::checkDisableGO)
        .Field("isShowGuide", &T::isShowGuide)
        .Field("guideTypeIsHand", &T::guideTypeIsHand)
        .Field("finMsg", &T::finMsg)
        .Field("parentDragItem", &T::parentDragItem)
        .Field("is1Time1Target", &T::is1Time1Target)
        .Field("triggerTime", &T::triggerTime)
        .Field("triggerEvent", &T::triggerEvent)
        .Field("isBackHomeWhenFinish", &T::isBackHomeWhenFinish)
        .Field("isCheckWhenTouch", &T::isCheckWhenTouch)
        .Field("isCheckWhenUnTouch", &T::isCheckWhenUnTouch)
        .Method("SetActive", &T::SetActive)
        .Method("Setdeactive", &T::Setdeactive)
        .Method("Check1Time", &T::Check1Time)
        .Method("ActionStart", &T::ActionStart)
        .Method("ContinueCtrl", &T::ContinueCtrl)
        .Method("ShowGuide", &T::ShowGuide)
        .Method("AddPoint", &T::AddPoint);
}

}  // namespace

void RegisterInteraction(sea::TypeRegistry& r) {
    r.Add<PointerDown, sea::Component>("PointerDown").Field("trigger", &PointerDown::trigger);
    // ItemDrag2DIsplay in the inventory registration names this type as its base, so removing or
    // replacing this entry affects that one as well.
    r.Add<DragItemAnimLauncher, sea::Component>("DragItemAnimLauncher")
        .Field("finEvent", &DragItemAnimLauncher::finEvent)
        .Method("AnimPlay", &DragItemAnimLauncher::AnimPlay)
        .Method("DragItemActionStart", &DragItemAnimLauncher::DragItemActionStart)
        .Method("ShowGuide", &DragItemAnimLauncher::ShowGuide);
    RegisterTrigger(r);
    // The shared base goes in before DragItem, which names it as its base type; keep this order
    // when adding further drag items.
    RegisterDragItemBase(r);
    RegisterDragItem(r);
    r.Add<DragItemSound, sea::Component>("DragItemSound")
        .Field("soundName", &DragItemSound::soundName)
        .Field("intervalTime", &DragItemSound::intervalTime)
        .Method("SoundPlay", &DragItemSound::SoundPlay)
        .Method("SoundStop", &DragItemSound::SoundStop);
    r.Add<DragItemClickCtrl, sea::Component>("DragItemClickCtrl")
        .Field("clickEvent", &DragItemClickCtrl::clickEvent);
    r.Add<DragItemRangeArea, sea::Component>("DragItemRangeArea")
        .Field("leftTop", &DragItemRangeArea::leftTop)
        .Field("rightBottom", &DragItemRangeArea::rightBottom);
    // No fields or methods follow: the entry makes the type known by name and offers nothing on it
    // to set or call.
    r.Add<DragItemDisplay, sea::Component>("DragItemDisplay");
    // TargetGO and TargetGOs are two separate fields whose names differ by one letter, so check
    // that string and pointer agree when editing them.
    r.Add<DragItemToTarget, sea::Component>("DragItemToTarget")
        .Field("DragItemGO", &DragItemToTarget::DragItemGO)
        .Field("TargetGO", &DragItemToTarget::TargetGO)
        .Field("TargetGOs", &DragItemToTarget::TargetGOs)
        .Field("particle", &DragItemToTarget::particle);
}

}  // namespace seaside
