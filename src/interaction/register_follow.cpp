/*
 * Makes the pointer-follow, drag and gesture controls known to the type registry, so that their
 * fields and methods can be reached by name. RegisterFollow is the entry point: it runs three
 * file-local helpers, grouped by kind of control, and then adds the two remaining types directly.
 * All of them write into the one registry they are given and share nothing else. Some types build
 * on UIInteractiveItem and others directly on sea::Component, which decides what members they have
 * beyond the ones listed here.
 */
#include "interaction/register_follow.h"

#include "interaction/DragBtn.h"
#include "interaction/DragBtnCreater.h"
#include "interaction/DragDirectionCheckBtn.h"
#include "interaction/DragOneTime.h"
#include "interaction/EyeFollowMouse.h"
#include "interaction/FollowMouse.h"
#include "interaction/TouchAreaBase.h"
#include "interaction/UIDragFSM.h"
#include "platform/physics/LayerMaskField.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

namespace {

void RegisterFollowMouse(sea::TypeRegistry& r) {
    using F = FollowMouse;
    // The list mixes settings such as targetDistance with values whose names suggest running
    // state, such as isDraging, lastPos and lastSendTime; all are registered alike, so data that
    // names one of them can reach it. NamesTemplate() applies to the field just before it in the
    // chain, triggerEffect, so it must stay directly behind that field when the list is reordered.
    // UIInteractiveItem is the base but is not registered in this function, so its own members
    // have to come from its own entry.
    r.Add<F, UIInteractiveItem>("FollowMouse")
        .Field("targetPosGO", &F::targetPosGO)
        .Field("targetPosGOArray", &F::targetPosGOArray)
        .Field("targetDistance", &F::targetDistance)
        .Field("isDraging", &F::isDraging)
        .Field("inAction", &F::inAction)
        .Field("followStartType", &F::followStartType)
        .Field("actionMessage", &F::actionMessage)
        .Field("cancelMessage", &F::cancelMessage)
        .Field("NotCancel", &F::NotCancel)
        .Field("positionResetWhenUntouch", &F::positionResetWhenUntouch)
        .Field("isTriggerCheck", &F::isTriggerCheck)
        .Field("Point", &F::Point)
        .Field("targetTrigger", &F::targetTrigger)
        .Field("targetTriggers", &F::targetTriggers)
        .Field("castLayerMask", &F::castLayerMask)
        .Field("InTriggerWaitTime", &F::InTriggerWaitTime)
        .Field("InTriggerMessage", &F::InTriggerMessage)
        .Field("OutTriggerMessage", &F::OutTriggerMessage)
        .Field("useTriggerValue", &F::useTriggerValue)
        .Field("triggerDurationTime", &F::triggerDurationTime)
        .Field("lastSendTime", &F::lastSendTime)
        .Field("triggerValue", &F::triggerValue)
        .Field("triggerEffect", &F::triggerEffect).NamesTemplate()
        .Field("triggerExportPoint", &F::triggerExportPoint)
        .Field("triggerEffectLife", &F::triggerEffectLife)
        .Field("triggerEffectCreateInterval", &F::triggerEffectCreateInterval)
        .Field("lastCreateTime", &F::lastCreateTime)
        .Field("triggerSound", &F::triggerSound)
        .Field("ShakeWhenWait", &F::ShakeWhenWait)
        .Field("mCanvas", &F::mCanvas)
        .Field("lastPos", &F::lastPos)
        .Field("lastClickTime", &F::lastClickTime)
        .Method("Init", &F::Init)
        .Method("SetEnable", &F::SetEnable)
        .Method("Cancel", &F::Cancel)
        .Method("TriggerCheck", static_cast<void (F::*)()>(&F::TriggerCheck))
        .Method("ActionStart", &F::ActionStart)
        .Method("ActionEnd", &F::ActionEnd)
        .Method("NextStep", &F::NextStep)
        .Method("ShowGuide", &F::ShowGuide)
        .Method("OutTrigger", &F::OutTrigger)
        .Method("StartTriggerSound", &F::StartTriggerSound)
        .Method("StopTriggerSound", &F::StopTriggerSound)
        .Method("StopTriggerSoundInvoke", &F::StopTriggerSoundInvoke)
        .Method("OnPointerDown", static_cast<void (F::*)()>(&F::OnPointerDown));
}

void RegisterDrag(sea::TypeRegistry& r) {
    using D = UIDragFSM;
    // TriggerCheck is cast to the signature without parameters. The cast selects that overload at
    // compile time, and if its signature changes the build fails here instead of binding another
    // one. FollowMouse does the same for its own TriggerCheck and for OnPointerDown. The fields
    // isDraging, Point and castLayerMask also exist on FollowMouse, but they are separate members
    // of an unrelated entry and have to be kept up separately.
    r.Add<D, sea::Component>("UIDragFSM")
        .Field("isDraging", &D::isDraging)
        .Field("isTriggerWithDraging", &D::isTriggerWithDraging)
        .Field("isTriggerWithDragEnd", &D::isTriggerWithDragEnd)
        .Field("isTriggerWithHover", &D::isTriggerWithHover)
        .Field("Point", &D::Point)
        .Field("mainGO", &D::mainGO)
        .Field("TopLayerWhenDrag", &D::TopLayerWhenDrag)
        .Field("parentTran", &D::parentTran)
        .Field("parentCanvas", &D::parentCanvas)
        .Field("ResetPosWhenDragEnd", &D::ResetPosWhenDragEnd)
        .Field("UseStartPos", &D::UseStartPos)
        .Field("defaultPos", &D::defaultPos)
        .Field("followMouse", &D::followMouse)
        .Field("castLayerMask", &D::castLayerMask)
        .Method("FollowMouseStart", &D::FollowMouseStart)
        .Method("FollowMouseEnd", &D::FollowMouseEnd)
        .Method("TriggerCheck", static_cast<void (D::*)()>(&D::TriggerCheck))
        .Method("SendEvent", &D::SendEvent);

    using O = DragOneTime;
    // Unlike UIDragFSM above, this type has UIInteractiveItem as its base. The two are connected
    // through the dragFSM field and not through inheritance, so UIDragFSM's methods are not
    // offered on this entry.
    r.Add<O, UIInteractiveItem>("DragOneTime")
        .Field("targetPosGO", &O::targetPosGO)
        .Field("targetDistance", &O::targetDistance)
        .Field("dragFSM", &O::dragFSM)
        .Field("CanUsed", &O::CanUsed)
        .Method("Init", &O::Init)
        .Method("SetEnable", &O::SetEnable)
        .Method("InArea", &O::InArea);
}

void RegisterButtons(sea::TypeRegistry& r) {
    using B = DragBtn;
    // The strings must match what scene data uses letter for letter, which is why a spelling such
    // as DestorySelf has to stay the same in data and here. Correcting the C++ name alone needs a
    // new pointer but can leave the string untouched.
    r.Add<B, sea::Component>("DragBtn")
        .Field("isActive", &B::isActive)
        .Field("defPos", &B::defPos)
        .Field("lastPos", &B::lastPos)
        .Field("id", &B::id)
        .Field("myTriggerCheck", &B::myTriggerCheck)
        .Field("groupId", &B::groupId)
        .Method("SetActive", &B::SetActive)
        .Method("Cancel", &B::Cancel)
        .Method("DestorySelf", &B::DestorySelf);
    // CreateDragBtn is bound by its plain address, which compiles as long as the method has a
    // single overload; adding a second one would call for a cast like the one on TriggerCheck.
    r.Add<DragBtnCreater, sea::Component>("DragBtnCreater")
        .Field("prefab", &DragBtnCreater::prefab)
        .Method("CreateDragBtn", &DragBtnCreater::CreateDragBtn);

    using C = DragDirectionCheckBtn;
    // The horizontal and vertical members come in pairs: an event, a count, a check flag and a
    // method for the scroll rect. When one side gains a member, add its partner here as well, or
    // one direction can be set up by name and the other cannot.
    r.Add<C, sea::Component>("DragDirectionCheckBtn")
        .Field("HorizontalEvent", &C::HorizontalEvent)
        .Field("VerticalEvent", &C::VerticalEvent)
        .Field("HorizontalEventCount", &C::HorizontalEventCount)
        .Field("VerticalEventCount", &C::VerticalEventCount)
        .Field("mouseMoveCheck", &C::mouseMoveCheck)
        .Field("mouseStartPos", &C::mouseStartPos)
        .Field("scrollRect", &C::scrollRect)
        .Field("checkVertical", &C::checkVertical)
        .Field("checkHorizontal", &C::checkHorizontal)
        .Field("StartDrag", &C::StartDrag)
        .Field("isPointerDown", &C::isPointerDown)
        .Method("CheckEnd", &C::CheckEnd)
        .Method("ScrollRectVerticalEnable", &C::ScrollRectVerticalEnable)
        .Method("ScrollRectHorizontalEnable", &C::ScrollRectHorizontalEnable);
}

}  // namespace

void RegisterFollow(sea::TypeRegistry& r) {
    RegisterFollowMouse(r);
    RegisterDrag(r);
    RegisterButtons(r);
    // Just fields are offered here, so data can fill in or read values and attach to OnTouch, but
    // no method of this type can be called by name through this entry.
    r.Add<TouchAreaBase, sea::Component>("TouchAreaBase")
        .Field("isStartTouch", &TouchAreaBase::isStartTouch)
        .Field("lastTouchPosition", &TouchAreaBase::lastTouchPosition)
        .Field("value", &TouchAreaBase::value)
        .Field("OnTouch", &TouchAreaBase::OnTouch);
    // The four limits are independent fields, and registration does not check that a minimum lies
    // below its maximum.
    r.Add<EyeFollowMouse, sea::Component>("EyeFollowMouse")
        .Field("xMin", &EyeFollowMouse::xMin)
        .Field("xMax", &EyeFollowMouse::xMax)
        .Field("yMin", &EyeFollowMouse::yMin)
        .Field("yMax", &EyeFollowMouse::yMax)
        .Field("defsultPos", &EyeFollowMouse::defsultPos)
        .Field("canvas", &EyeFollowMouse::canvas);
}

}  // namespace seaside
