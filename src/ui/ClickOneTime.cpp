/*
 * Waits for a tap on a node and then moves the sequence on. SetEnable attaches one listener,
 * either to a press relay or to a button, and PointerDownEvent handles the tap from both. OnTick
 * uses lastClickTime, which enabling, taps and a held press all renew, to decide when the guide
 * gesture plays again. StopListening undoes the attachment on disabling, on enabling again and on
 * destruction.
 */
#include "ui/ClickOneTime.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "platform/widgets/Button.h"
#include "ui/MyUGUI.h"
#include "ui/SequencePointerRelay.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

namespace {

float Now() {
    return float(sea::Engine::Get().Time().Time());
}

// Completes the object's own tweens and those of its canvas group.
void CompleteTweens(sea::Node& n) {
    sea::NodeTweens::DoKill(n, true);
    if (auto* g = n.GetComponent<sea::CanvasGroup>()) sea::UiTweens::DoKill(*g, true);
}

}  // namespace

void ClickOneTime::Init() {
    sea::Node* target = This();
    // An image that is already there keeps its colour; only an added one is made transparent.
    if (!target->GetComponent<sea::UiImage>()) {
        auto* image = target->AddComponent<sea::UiImage>();
        sea::Color c = image->GetColor();
        c.a = 0;
        image->SetColor(c);
    }
}

void ClickOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    sea::Node* target = This();
    if (value) {
        if (auto* g = target->GetComponent<sea::CanvasGroup>()) g->SetBlocksRaycasts(true);
        // Starts the idle time now, so the guide waits a full 5 s after enabling.
        lastClickTime = Now();
        // Enabling twice would otherwise leave two listeners, and one tap would count double.
        StopListening();
        // The listener holds a reference that becomes empty with this step, so a late tap does
        // nothing.
        sea::Ref<ClickOneTime> self(this);
        auto onTap = [self] {
            if (auto* s = self.Get()) s->PointerDownEvent();
        };
        if (IsPointerDown) {
            auto* relay = target->GetOrAddComponent<SequencePointerRelay>();
            // Remembers which component was used, so removal finds it even if IsPointerDown has
            // changed since.
            source_ = sea::Ref<sea::Component>(relay);
            listener_ = relay->onDown.AddListener(onTap);
        } else {
            auto* button = target->GetOrAddComponent<sea::Button>();
            source_ = sea::Ref<sea::Component>(button);
            listener_ = button->onClick.AddListener(onTap);
        }
        return;
    }
    if (auto* g = target->GetComponent<sea::CanvasGroup>()) g->SetBlocksRaycasts(false);
    StopListening();
    isClicked = false;
    if (isActivationManager) {
        CompleteTweens(*target);
        MyUGUI::Fade(target, 1.0f, 0.2f);
    }
}

// A listener_ below 0 means nothing is attached. If the source is already gone, both casts give
// null and only the fields are reset.
void ClickOneTime::StopListening() {
    if (listener_ < 0) return;
    if (auto* relay = dynamic_cast<SequencePointerRelay*>(source_.Get()))
        relay->onDown.RemoveListener(listener_);
    if (auto* button = dynamic_cast<sea::Button*>(source_.Get())) button->onClick.RemoveListener(listener_);
    listener_ = -1;
    source_ = nullptr;
}

void ClickOneTime::OnDestroyed() {
    StopListening();
}

void ClickOneTime::PointerDownEvent() {
    if (IsPointerDown) isClicked = true;
    // The sequence advances before clickEvent is sent. Without oneTimeFinish the step stays, and
    // each tap just sends the event.
    if (oneTimeFinish) NextStep();
    clickEvent.SendMessage();
    lastClickTime = Now();
}

void ClickOneTime::OnTick() {
    const float now = Now();
    // A held press keeps renewing the time, so the 5 s count from its release.
    if (isClicked) {
        lastClickTime = now;
        if (!sea::Input::Held()) isClicked = false;
    }
    if (isActivationManager) {
        sea::Node* target = This();
        CompleteTweens(*target);
        const UIInteractiveManager* m = manager.Get();
        // A missing manager counts as not playing, which gives alpha 1.
        MyUGUI::Fade(target, (m && m->isPlaying()) ? 0.0f : 1.0f, 0.2f);
    }
    if (!guideInfo.isNull() && now - lastClickTime >= 5.0f) {
        // Restarting the time spaces the replays: after a tap at 10 s the guide plays at about 15
        // s and again at about 20 s.
        lastClickTime = now;
        guideInfo.Play();
    }
}

}  // namespace seaside
