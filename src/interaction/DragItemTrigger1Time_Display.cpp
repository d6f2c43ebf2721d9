/*
 * Runs a drop that ends by swapping scene nodes. Action starts the slide, FadeOut fades the item
 * with an optional sound, and DropDone raises the drop events, returns or destroys the item, shows
 * goNew, hides goHide, plays liZi and raises finEvent a second later. No drops are counted, so
 * each one runs the full ending.
 */
#include "interaction/DragItemTrigger1Time_Display.h"

#include <memory>

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/DragItem.h"
#include "interaction/SlotDrop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kShowSeconds = 0.8f;
constexpr float kMarkSeconds = 2.5f;
constexpr float kFinishSeconds = 1.0f;
}  // namespace

DragItem* DragItemTrigger1Time_Display::Item() {
    if (!dragItem_) dragItem_ = GetNode().GetComponent<DragItem>();
    // Logged on every call while the item is missing; callers only have to test for null.
    if (!dragItem_) sea::Log::Error("DragItemTrigger1Time_Display '" + GetNode().Name() + "': no DragItem");
    return dragItem_.Get();
}

void DragItemTrigger1Time_Display::OnFirstFrame() {
    // Hidden at the start because DropDone reveals it; this happens even when no guide is set.
    if (goNew) goNew->SetActive(false);
    if (!guide) return;
    guide->SetActive(false);
    DragItem* item = Item();
    if (!item) return;
    // The listeners hold the node itself, so assigning another guide later does not redirect them.
    sea::Ref<sea::Node> g = guide;
    item->ChildActionStartEvent.AddListener([g] {
        if (g) g->SetActive(true);
    });
    item->ChildActionStopEvent.AddListener([g] {
        if (g) g->SetActive(false);
    });
}

void DragItemTrigger1Time_Display::ChangeTarget(sea::Node* target) {
    // One node takes both roles: the item slides to it, and DropDone then shows it.
    goNew = target;
    triggerPos = target;
    if (DragItem* item = Item()) item->ChangeTarget(triggerPos.Get());
}

void DragItemTrigger1Time_Display::Play() {
    DragItem* item = Item();
    if (!item) return;
    SlotDrop::PlayItem(*this, *item, kShowSeconds);
}

void DragItemTrigger1Time_Display::Action() {
    DragItem* item = Item();
    if (!item) return;
    sea::Ref<DragItemTrigger1Time_Display> self(this);
    SlotDrop::Begin(*this, "DragItemTrigger1Time_Display", *item, triggerPos.Get(), dropping_, [self] {
        if (self) self->FadeOut();
    });
}

void DragItemTrigger1Time_Display::FadeOut() {
    MyUGUI::Fade(&GetNode(), 0.0f, fadeTime);
    // The sound starts together with the fade, after the slide, and an empty name means silence.
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    sea::Ref<DragItemTrigger1Time_Display> self(this);
    DeferredCall::Run(fadeTime, *this, [self] {
        if (self) self->DropDone();
    });
}

void DragItemTrigger1Time_Display::DropDone() {
    // What the later steps use is copied first: with IsDestoryWhenFinish this component goes
    // with its node, and finEvent still has to be raised a second later.
    const sea::Ref<sea::Node> shown = goNew;
    const sea::Ref<sea::Node> hidden = goHide;
    const sea::Ref<sea::ParticleSystem> effect = liZi;
    const auto finCopy = std::make_shared<sea::SceneEvent>(finEvent);
    // Taken before the message and event, since a listener may destroy this component. The item
    // steps are then skipped, while the node swap and effect go on from the local copies.
    sea::Ref<DragItemTrigger1Time_Display> self(this);

    dropping_ = false;
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    if (self) {
        // The item goes home and PlayNext runs only when the node is kept.
        if (IsDestoryWhenFinish) {
            sea::Engine::Get().Destroy(GetNode());
        } else if (DragItem* item = Item()) {
            item->BackHomeImmediate();
            item->PlayNext();
            MyUGUI::Fade(&GetNode(), 1.0f, fadeTime);
        }
    }
    if (shown) {
        shown->SetActive(true);
        if (auto* display = shown->GetComponent<ViewItemDisplay>()) display->Show();
    }
    if (hidden) hidden->SetActive(false);
    if (effect) {
        // The effect's node is activated first, so that Play does not act on an inactive node.
        effect->GetNode().SetActive(true);
        effect->Play();
    }
    // No owner is passed here, unlike in FadeOut, because the callback also has work to do after
    // this component is gone.
    DeferredCall::Run(kFinishSeconds, [self, finCopy] {
        if (auto* s = self.Get()) {
            // A live component raises its own finEvent as it stands by then; the copy made at the
            // drop serves only when the component no longer exists.
            s->finEvent.Invoke();
        } else {
            finCopy->Invoke();
        }
    });
}

void DragItemTrigger1Time_Display::ShowMark(std::function<void()> action) {
    if (DragItem* item = Item()) item->ShowMark();
    // The item's mark is requested either way; without an action there is nothing to delay.
    if (!action) return;
    DeferredCall::Run(kMarkSeconds, *this, std::move(action));
}

void DragItemTrigger1Time_Display::ShowGuideLoop() {
    if (DragItem* item = Item()) item->ShowGuideLoop();
}

void DragItemTrigger1Time_Display::HideGuideLoop() {
    if (DragItem* item = Item()) item->HideGuideLoop();
}

}  // namespace seaside
