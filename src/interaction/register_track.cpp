#include "interaction/register_track.h"

#include "interaction/DragItemMovementTrack.h"
#include "interaction/DragItemMovementTrackGuide.h"
#include "interaction/ItemActionTrigger.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace seaside {

void RegisterDragTrack(sea::TypeRegistry& r) {
    using D = DragItemMovementTrack;
    r.Add<D, sea::Component>("DragItemMovementTrack")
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
        .Field("movePosParent", &D::movePosParent)
        .Field("movePosArray", &D::movePosArray)
        .Field("movePosIndex", &D::movePosIndex)
        .Field("maxDistance", &D::maxDistance)
        .Field("value", &D::value)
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

    using G = DragItemMovementTrackGuide;
    r.Add<G, sea::Component>("DragItemMovementTrackGuide")
        .Field("dragItem", &G::dragItem)
        .Field("guideItem", &G::guideItem)
        .Field("moveTime", &G::moveTime)
        .Field("finEvent", &G::finEvent)
        .Method("Play", &G::Play)
        .Method("Finish", &G::Finish);
}

}  // namespace seaside
