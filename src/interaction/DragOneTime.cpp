/*
 * Joins the drag component, the distance watch and the closing glide into one step. Init fetches
 * the drag component and settles the reach radius, SetEnable switches dragging, and OnTick
 * measures until InArea takes over. CanUsed is the latch between them: InArea clears it, after
 * which OnTick measures no more.
 */
#include "interaction/DragOneTime.h"

#include <string>

#include "interaction/UIDragFSM.h"
#include "platform/core/Log.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

UIDragFSM* DragOneTime::Drag() {
    if (UIDragFSM* d = dragFSM.Get()) return d;
    sea::Node* self = This();
    UIDragFSM* d = self->GetComponent<UIDragFSM>();
    // A component already on the node keeps its own settings; the reset and start-position flags
    // are set just on one added here.
    if (!d) {
        d = self->AddComponent<UIDragFSM>();
        d->ResetPosWhenDragEnd = true;
        d->UseStartPos = true;
    }
    dragFSM = sea::Ref<UIDragFSM>(d);
    return d;
}

void DragOneTime::Init() {
    UIInteractiveItem::Init();
    Drag();
    sea::Node* target = targetPosGO.Get();
    if (!target) {
        sea::Log::Warning("trigger is null");
        return;
    }
    // The width is used as it is, in UI units; scenes give a positive radius.
    if (targetDistance <= 0) targetDistance = target->RectSize().x;
}

void DragOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    Drag()->SetEnabled(value);
    if (!value) return;
    tweener.Kill();
    sea::Node* self = This();
    self->SetLocalScale({0, 0, 0});
    tweener = sea::NodeTweens::DoScale(*self, 1.0f, 0.5f);
}

void DragOneTime::OnTick() {
    UIDragFSM* d = dragFSM.Get();
    sea::Node* target = targetPosGO.Get();
    if (!CanUsed || !d || !d->isDraging || !target) return;
    const float distance = sea::Vec3::Distance(This()->Position(), target->Position());
    sea::Log::Info(std::to_string(distance));
    if (distance < targetDistance) InArea();
}

void DragOneTime::InArea() {
    // Cleared first, so that ticks during the 0.5 s glide cannot start a second one.
    CanUsed = false;
    sea::Log::Info("InArea");
    if (UIDragFSM* d = dragFSM.Get()) d->SetEnabled(false);
    sea::Node* target = targetPosGO.Get();
    if (!target) return;
    sea::Ref<DragOneTime> me(this);
    tweener.Kill(true);  // a grow still running ends at full size
    tweener = sea::NodeTweens::DoMove(*This(), target->Position(), 0.5f).OnComplete([me] {
        if (auto* m = me.Get()) m->NextStep();
    });
}

}  // namespace seaside
