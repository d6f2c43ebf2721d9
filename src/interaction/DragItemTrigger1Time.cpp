/*
 * Runs a repeatable drop as a chain of delayed steps. OnCreated connects the trigger to Action,
 * Action leaves the slide to SlotDrop::Begin, and its callback leads through FadeOut to DropDone,
 * which reports the drop and either arms the slot again or finishes. The callbacks hold a Ref, so
 * they do nothing once the component is gone.
 */
#include "interaction/DragItemTrigger1Time.h"

#include "core/DeferredCall.h"
#include "interaction/DragItem.h"
#include "interaction/ItemActionTrigger.h"
#include "interaction/SlotDrop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
constexpr float kShowSeconds = 0.5f;
constexpr float kMarkSeconds = 2.5f;
constexpr float kDestroySeconds = 0.1f;
}  // namespace

DragItem* DragItemTrigger1Time::dragItem() {
    if (!m_dragItem) m_dragItem = GetNode().GetComponent<DragItem>();
    return m_dragItem.Get();
}

void DragItemTrigger1Time::OnCreated() {
    DragItem* item = dragItem();
    if (!item) {
        sea::Log::Error("dragItem is null");
        return;
    }
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    if (!trigger) {
        sea::Log::Error("itemActionTrigger is null");
        return;
    }
    // Keeps a repeated OnCreated from adding a second listener, which would call Action twice per
    // hit.
    if (subscribed_) return;
    subscribed_ = true;
    sea::Ref<DragItemTrigger1Time> self(this);
    // The node passed by the trigger is ignored; the item goes to triggerPos.
    trigger->triggerEvent.AddListener([self](sea::Node*) {
        if (self) self->Action();
    });
}

void DragItemTrigger1Time::ChangeTarget(sea::Node* target) {
    // Stored before the item is looked up, so the slot changes even when the error below is
    // logged.
    triggerPos = target;
    DragItem* item = dragItem();
    if (!item) {
        sea::Log::Error("Error");
        return;
    }
    item->ChangeTarget(triggerPos.Get());
}

void DragItemTrigger1Time::Play() {
    DragItem* item = dragItem();
    if (!item) {
        sea::Log::Error("DragItemTrigger1Time '" + GetNode().Name() + "': Play without a DragItem");
        return;
    }
    SlotDrop::PlayItem(*this, *item, kShowSeconds);
}

void DragItemTrigger1Time::Action() {
    DragItem* item = dragItem();
    if (!item) return;
    sea::Ref<DragItemTrigger1Time> self(this);
    SlotDrop::Begin(*this, "DragItemTrigger1Time", *item, triggerPos.Get(), dropping_, [self] {
        if (self) self->FadeOut();
    });
}

void DragItemTrigger1Time::FadeOut() {
    MyUGUI::Fade(&GetNode(), 0.0f, fadeTime);
    sea::Ref<DragItemTrigger1Time> self(this);
    DeferredCall::Run(fadeTime, *this, [self] {
        if (self) self->DropDone();
    });
}

void DragItemTrigger1Time::DropDone() {
    // Cleared before the message and event go out, so an Action called by a listener is not
    // refused because of this drop.
    dropping_ = false;
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    sea::Ref<DragItemTrigger1Time> self(this);
    if (!self) return;  // a listener destroyed the item
    // Counted after the listeners ran, so they still read the old number: from 2, the first drop
    // leaves 1 and arms the slot again, the second leaves 0 and finishes.
    --triggerTime;
    DragItem* item = dragItem();
    if (!item) return;
    // Done while the item is still faded out, before a fade-in starts.
    item->BackHomeImmediate();
    if (triggerTime != 0) {
        item->ChangeTarget(triggerPos.Get());
        MyUGUI::Fade(&GetNode(), 1.0f, fadeTime);
        return;
    }
    item->PlayNext();
    // Destroying takes precedence over hiding when both flags are set.
    if (IsDestoryWhenFinish) {
        sea::Engine::Get().Destroy(GetNode(), kDestroySeconds);
    } else if (IsHideWhenFinish) {
        MyUGUI::FadeWithRay(&GetNode(), 0, 0);
    } else {
        MyUGUI::Fade(&GetNode(), 1.0f, fadeTime);
    }
}

void DragItemTrigger1Time::ShowMark(std::function<void()> action) {
    if (DragItem* item = dragItem()) item->ShowMark();
    if (!action) return;
    DeferredCall::Run(kMarkSeconds, *this, std::move(action));
}

void DragItemTrigger1Time::ShowGuideLoop() {
    if (DragItem* item = dragItem()) item->ShowGuideLoop();
}

void DragItemTrigger1Time::HideGuideLoop() {
    if (DragItem* item = dragItem()) item->HideGuideLoop();
}

}  // namespace seaside
