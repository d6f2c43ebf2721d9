/*
 * Adds free carrying, an idle shake and show/hide helpers to the common drag behaviour of
 * DragItemBase. The base's tick calls IdleTick on each frame and Carry only while the item is
 * picked up and not frozen by a reaction.
 */
#include "interaction/DragItem.h"

#include "core/DeferredCall.h"
#include "interaction/DragItemRangeArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kIdleShakeSeconds = 3.0f;

float Now() {
    return static_cast<float>(sea::Engine::Get().Time().Time());
}
}  // namespace

void DragItem::OnCreated() {
    DragItemBase::OnCreated();
    if (guideGO) guideGO->SetActive(false);
}

void DragItem::OnFirstFrame() {
    DragItemBase::OnFirstFrame();
    if (guideGO) {
        sea::Ref<sea::Node> guide = guideGO;
        // The stop event is raised by DragEnd and again by PlayNext, so the listeners check the
        // current state before switching. The weak copy lets them do nothing once the guide node
        // is gone.
        ChildActionStartEvent.AddListener([guide] {
            if (guide && !guide->ActiveSelf()) guide->SetActive(true);
        });
        ChildActionStopEvent.AddListener([guide] {
            if (guide && guide->ActiveSelf()) guide->SetActive(false);
        });
    }
}

void DragItem::IdleTick(bool held) {
    if (!isActive || !ShakeWhenNoTouch) return;
    // A held pointer anywhere restarts the wait, not only one on this item. With the last touch at
    // 10 s, the shake comes on the first tick after 13 s and the count starts again from there.
    if (held) lastTouchTime = Now();
    if (Now() > lastTouchTime + kIdleShakeSeconds) {
        Shake1Time();
        lastTouchTime = Now();
    }
}

void DragItem::Carry() {
    // The grab offset is kept in world units, the same space as the pointer's world point.
    sea::Vec3 p = PointerWorld();
    if (!autoCloseMousePos) p += touchOffsetPos;
    // The box applies only when both corners are set. World y grows upwards, so the bottom-right
    // corner gives the lower y limit and the top-left the upper one.
    if (leftTopPos && rightBottomPos) {
        const sea::Vec3 lt = leftTopPos->Position();
        const sea::Vec3 rb = rightBottomPos->Position();
        p.x = DragItemRangeArea::ClampLoose(p.x, lt.x, rb.x);
        p.y = DragItemRangeArea::ClampLoose(p.y, rb.y, lt.y);
        p.z = DragItemRangeArea::ClampLoose(p.z, lt.z, rb.z);
    }
    sea::Node& node = GetNode();
    node.SetPosition(p);
    // The world position is set first and local z zeroed afterwards, which keeps the item in its
    // parent's plane.
    sea::Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
}

void DragItem::Play() {
    DragItemBase::Play();
    // Without this, lastTouchTime could still be 0 and an item activated later than 3 s would
    // shake at once.
    lastTouchTime = Now();
}

void DragItem::PlayWithShow() {
    Show();
    sea::Ref<DragItem> self(this);
    DeferredCall::Run(0.5f, *this, [self] {
        if (self) self->Play();
    });
}

void DragItem::PlayWithAnim() {
    auto* display = GetNode().GetComponent<ViewItemDisplay>();
    if (display) {
        display->Show(true);
    } else {
        sea::Log::Warning("DragItem '" + GetNode().Name() + "': PlayWithAnim without a ViewItemDisplay");
    }
    sea::Ref<DragItem> self(this);
    DeferredCall::Run(0.5f, *this, [self] {
        if (self) self->Play();
    });
    finEvent.AddListener([self] {
        if (!self) return;
        if (auto* d = self->GetNode().GetComponent<ViewItemDisplay>()) d->Hide();
    });
}

void DragItem::Show() {
    if (auto* d = GetNode().GetComponent<ViewItemDisplay>()) {
        d->Show();
        return;
    }
    sea::Log::Warning("DragItem '" + GetNode().Name() + "': Show without a ViewItemDisplay");
}

void DragItem::Hide() {
    if (auto* d = GetNode().GetComponent<ViewItemDisplay>()) {
        d->Hide();
        return;
    }
    sea::Log::Warning("DragItem '" + GetNode().Name() + "': Hide without a ViewItemDisplay");
}

void DragItem::Shake1Time() {
    MyUGUI::PunchRotation(&GetNode());
}

}  // namespace seaside
