/*
 * Shows and hides one node through a small request queue. Show and Hide record a request and
 * PlayNextAction starts the newest when nothing is playing; isAnimPlaying holds further requests
 * back until End or HideEnd releases it. ShowSelf and HideSelf play the animation through ShowNext
 * and HideNext, whose final tween calls those ends. The immediate variants cancel the queue and
 * set the final state directly. Delayed work compares serial_, which each accepted request or
 * cancellation raises, so timers of an outdated request do nothing.
 */
#include "ui/ViewItemDisplay.h"

#include <algorithm>

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultUIAnim.h"
#include "ui/MyUGUI.h"
#include "ui/UIAnimatorSample.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void ViewItemDisplay::PresetFor(DisplayAnimType type, ViewAnim& inAnim, ViewAnim& outAnim) {
    using D = DisplayAnimType;
    switch (type) {
        case D::Move:
            inAnim = DefaultUIAnim::MoveInAnim2();
            outAnim = DefaultUIAnim::MoveOutAnim2();
            break;
        case D::Move2:
            inAnim = DefaultUIAnim::MoveInAnim();
            outAnim = DefaultUIAnim::MoveOutAnim();
            break;
        case D::MoveUp:
            inAnim = DefaultUIAnim::MoveUpInAnim();
            outAnim = DefaultUIAnim::MoveUpOutAnim();
            break;
        case D::MoveDown:
            inAnim = DefaultUIAnim::MoveDownInAnim();
            outAnim = DefaultUIAnim::MoveDownOutAnim();
            break;
        case D::MoveRight:
            inAnim = DefaultUIAnim::ListMoveInRightAnim();
            outAnim = DefaultUIAnim::ListMoveOutRightAnim();
            break;
        case D::Fade:
            inAnim = DefaultUIAnim::FadeInAnim();
            outAnim = DefaultUIAnim::FadeOutAnim();
            break;
        case D::FadeFast:
            inAnim = DefaultUIAnim::FadeFastInAnim();
            outAnim = DefaultUIAnim::FadeFastOutAnim();
            break;
        case D::Scale:
            inAnim = DefaultUIAnim::ScaleInAnim();
            outAnim = DefaultUIAnim::ScaleOutAnim();
            break;
        // Leaves both descriptions as the caller passed them.
        case D::DIY:
            break;
    }
}

// ---- set-up ----

void ViewItemDisplay::OnCreated() {
    EnsureSetUp();
}

// Every public operation starts here, so a call made before the node was first activated
// still finds the display set up (and set-up later changes nothing).
void ViewItemDisplay::EnsureSetUp() {
    if (setUp_) return;
    // Set first, because the immediate calls at the bottom enter EnsureSetUp again.
    setUp_ = true;
    sea::Node& self = GetNode();
    if (displayAnimType == DisplayAnimType::DIY) {
        auto& nodes = viewItem.itemNodes;
        // A hand-built item keeps its nodes and animations; the display's own node is added only
        // if not listed, so it is not animated twice.
        if (std::find(nodes.begin(), nodes.end(), &self) == nodes.end()) nodes.emplace_back(&self);
    } else {
        viewItem = ViewItem{};
        viewItem.itemNodes.emplace_back(&self);
        PresetFor(displayAnimType, viewItem.inAnim, viewItem.outAnim);
        // The times override only the slide's duration, so they change nothing in a preset without
        // a move part. Negative keeps the preset's value, while 0 is taken as given.
        if (viewItem.inAnim.move.enabled && inAnimTime >= 0) viewItem.inAnim.move.duration = inAnimTime;
        if (viewItem.outAnim.move.enabled && outAnimTime >= 0) viewItem.outAnim.move.duration = outAnimTime;
    }
    // Captures the resting placement before any animation can shift the node; RestorePlacement
    // relies on it later.
    viewItem.Init();
    if (particles.empty())
        for (sea::ParticleSystem* p : self.GetComponentsInChildren<sea::ParticleSystem>(true))
            particles.emplace_back(p);
    // HideAtStart wins when both flags are set.
    if (HideAtStart) {
        HideImmediately();
    } else if (ShowAtStart) {
        ShowImmediately();
    }
}

// ---- the queue ----

void ViewItemDisplay::Show() {
    EnsureSetUp();
    ++serial_;
    // The bg != this test keeps a display that names itself from calling itself without end.
    if (ViewItemDisplay* bg = bgView.Get(); bg && bg != this) bg->Show();
    actions.push_back(Request::Show);
    PlayNextAction();
}

void ViewItemDisplay::Show(bool checkIsShowing) {
    // m_isShowing flips when an animation starts, not when it is requested, so a show still
    // waiting in the queue does not count here.
    if (checkIsShowing && m_isShowing) return;
    Show();
}

void ViewItemDisplay::Hide() {
    EnsureSetUp();
    ++serial_;
    if (ViewItemDisplay* bg = bgView.Get(); bg && bg != this) bg->Hide();
    actions.push_back(Request::Hide);
    PlayNextAction();
    ScheduleDeactivate();
}

void ViewItemDisplay::Hide(bool checkIsShowing) {
    if (checkIsShowing && !m_isShowing) return;
    Hide();
}

void ViewItemDisplay::PlayNextAction() {
    EnsureSetUp();
    if (isAnimPlaying || actions.empty()) return;
    isAnimPlaying = true;
    // Only the newest request counts: if Hide, Show and Hide arrive during a running show, one
    // hide plays after it and the other two are dropped.
    const Request latest = actions.back();
    actions.clear();
    if (latest == Request::Show) {
        ShowSelf();
    } else {
        HideSelf();
    }
}

void ViewItemDisplay::CurrentActionEnd() {
    isAnimPlaying = false;
    PlayNextAction();
}

// Callers also kill the running tweens, whose callback would have released isAnimPlaying. It has
// to be cleared here, or PlayNextAction would refuse later requests.
void ViewItemDisplay::CancelQueue() {
    ++serial_;
    actions.clear();
    isAnimPlaying = false;
}

// ---- show ----

void ViewItemDisplay::ShowSelf() {
    EnsureSetUp();
    if (ChangeGOActive) GetNode().SetActive(true);
    m_isShowing = true;
    lastWasHide_ = false;
    // The float literal selects the delay overload; Show() or a bool argument would queue another
    // request instead.
    Show(0.0f);
    ScheduleParticles();
}

void ViewItemDisplay::Show(float delayOffset) {
    EnsureSetUp();
    if (isAnimOnTop) MyUGUI::ToTop(&GetNode());
    PlayShowSound();
    // HideEnd left the node's own group at alpha 0, so it must be visible again before the items
    // animate.
    SetOwnGroup(1, true);
    ShowNext(false, delayOffset);
}

void ViewItemDisplay::ShowNext(bool instantAnimation, float delayOffset) {
    EnsureSetUp();
    ClearHistory();
    viewItem.DropDeadItems();
    for (size_t i = 0; i < viewItem.itemInfos.size(); ++i) {
        const ItemInfo& info = viewItem.itemInfos[i];
        if (sea::CanvasGroup* g = info.GetCanvasGroup()) g->SetAlpha(1);
        sea::TweenRef t = UIAnimatorSample::PlayAnimation(
            info, viewItem.inAnim, delayTime * float(i + 1) + delayOffset, instantAnimation);
        if (t) tweeners.push_back(t);
    }
    if (tweeners.empty() || !tweeners.back()) {
        End();  // nothing animates: the request is over now, or the queue would stay locked
        return;
    }
    sea::Ref<ViewItemDisplay> self(this);
    // The tween added last has the longest delay, so its completion stands for the whole show.
    tweeners.back().OnComplete([self] {
        if (ViewItemDisplay* d = self.Get()) d->End();
    });
}

void ViewItemDisplay::End() {
    ColliderEnable(&GetNode(), true);
    sea::Ref<ViewItemDisplay> self(this);
    // isAnimPlaying is still true here, so a listener that calls Hide() only queues it;
    // PlayNextAction below then starts it.
    finishDelegate.Invoke();
    if (!self) return;  // a listener destroyed the display
    isAnimPlaying = false;
    PlayNextAction();
    if (isAnimOnTop) MyUGUI::ToNormal(&GetNode());
}

void ViewItemDisplay::ShowParticle() {
    for (auto& p : particles) {
        sea::ParticleSystem* ps = p.Get();
        if (!ps) continue;
        // StopParticles deactivated these nodes, so they are switched on again before playing.
        ps->GetNode().SetActive(true);
        ps->Play();
    }
}

// ---- hide ----

void ViewItemDisplay::HideSelf() {
    EnsureSetUp();
    m_isShowing = false;
    lastWasHide_ = true;
    HideNext(false, 0);
    StopParticles();
    // Hide() already started a timer, but a hide queued behind a long show may begin after that
    // one fired and found m_isShowing true. This one counts from the real start.
    ScheduleDeactivate();
}

void ViewItemDisplay::Hide(float delayOffset) {
    HideNext(false, delayOffset);
}

void ViewItemDisplay::HideNext(bool instantAnimation, float delayOffset) {
    EnsureSetUp();
    ClearHistory();
    viewItem.DropDeadItems();
    if (!instantAnimation) {
        for (size_t i = viewItem.itemInfos.size(); i-- > 0;) {
            // Unlike the show there is no stagger: each item gets the same delay. The loop runs
            // backwards, so the callback hangs on the tween of the first item that has one.
            sea::TweenRef t = UIAnimatorSample::PlayAnimation(viewItem.itemInfos[i], viewItem.outAnim,
                                                              delayTime + delayOffset, false);
            if (t) tweeners.push_back(t);
        }
    }
    if (tweeners.empty() || !tweeners.back()) {
        HideEnd();
        return;
    }
    sea::Ref<ViewItemDisplay> self(this);
    tweeners.back().OnComplete([self] {
        if (ViewItemDisplay* d = self.Get()) d->HideEnd();
    });
}

void ViewItemDisplay::HideEnd() {
    // The whole node goes transparent and lets the pointer through only once the items have
    // finished leaving.
    SetOwnGroup(0, false);
    ColliderEnable(&GetNode(), false);
    sea::Ref<ViewItemDisplay> self(this);
    finishDelegate.Invoke();
    if (!self) return;
    isAnimPlaying = false;
    PlayNextAction();
}

// ---- at once ----

void ViewItemDisplay::HideImmediately() {
    EnsureSetUp();
    // Raises serial_, so pending particle and deactivation timers lapse.
    CancelQueue();
    m_isShowing = false;
    // Running tweens must go before the alphas are set, or they could overwrite them.
    // finishDelegate is not invoked.
    ClearHistory();
    SetItemAlphas(0);
    ColliderEnable(&GetNode(), false);
    SetOwnGroup(0, false);
    StopParticles();
    if (ChangeGOActive) GetNode().SetActive(false);
}

void ViewItemDisplay::ShowImmediately() {
    EnsureSetUp();
    CancelQueue();
    m_isShowing = true;
    ClearHistory();
    // HideSelf sets this flag and HideImmediately leaves it alone, so an animated hide cut short
    // by HideImmediately is still undone here.
    if (lastWasHide_) {
        // An animated hide left the items off screen or shrunk: put them back.
        for (const ItemInfo& info : viewItem.itemInfos) {
            info.RestorePlacement();
            if (sea::CanvasGroup* g = info.GetCanvasGroup()) g->SetInteractable(true);
        }
        lastWasHide_ = false;
    }
    SetItemAlphas(1);
    ColliderEnable(&GetNode(), true);
    SetOwnGroup(1, true);
    ScheduleParticles();
    if (ChangeGOActive) GetNode().SetActive(true);
}

// ---- helpers ----

void ViewItemDisplay::ClearHistory() {
    for (sea::TweenRef& t : tweeners) t.Kill(false);
    tweeners.clear();
}

// Walks the subtree depth first. The ViewDisplay test applies to children, not to the starting
// node, so a ViewDisplay can pass its own node and still have it switched.
void ViewItemDisplay::ColliderEnable(sea::Node* parentTran, bool enable) {
    if (!parentTran) return;
    for (sea::Collider2D* c : parentTran->GetComponents<sea::Collider2D>()) c->SetEnabled(enable);
    for (auto& child : parentTran->Children())
        if (!child->GetComponent<ViewDisplay>()) ColliderEnable(child.get(), enable);
}

void ViewItemDisplay::SetOwnGroup(float alpha, bool blocks) {
    sea::CanvasGroup* g = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    g->SetBlocksRaycasts(blocks);
    g->SetAlpha(alpha);
}

void ViewItemDisplay::SetItemAlphas(float alpha) {
    viewItem.DropDeadItems();
    for (const ItemInfo& info : viewItem.itemInfos)
        if (sea::CanvasGroup* g = info.GetCanvasGroup()) g->SetAlpha(alpha);
}

void ViewItemDisplay::StopParticles() {
    for (auto& p : particles) {
        sea::ParticleSystem* ps = p.Get();
        if (!ps) continue;
        ps->Stop();
        ps->GetNode().SetActive(false);
    }
}

void ViewItemDisplay::PlayShowSound() {
    // A named sound plays without delay and even when SoundDelayTime is negative; a negative value
    // silences just the default sounds below.
    if (!SoundName.empty()) {
        MyPlaySound::Play(SoundName);
        return;
    }
    if (SoundDelayTime < 0) return;
    const int type = int(displayAnimType);
    // Depends on the enum's order: a type added between Move and MoveRight would get this sound as
    // well.
    if (type >= int(DisplayAnimType::Move) && type <= int(DisplayAnimType::MoveRight)) {
        MyPlaySound::Play("daojuchuxian", SoundDelayTime);
    } else if (displayAnimType == DisplayAnimType::Scale) {
        MyPlaySound::Play("按钮弹出", SoundDelayTime);
    }
}

void ViewItemDisplay::ScheduleDeactivate() {
    if (!ChangeGOActive) return;
    sea::Ref<ViewItemDisplay> self(this);
    // Taken by value at scheduling time. If Show() follows within the 1.5 s, serial_ has moved on
    // and the node stays active.
    const unsigned serial = serial_;
    DeferredCall::Run(1.5f, *this, [self, serial] {
        ViewItemDisplay* d = self.Get();
        // Only for the hide that asked: a show since then keeps the node.
        if (d && d->serial_ == serial && !d->m_isShowing && d->ChangeGOActive) d->GetNode().SetActive(false);
    });
}

void ViewItemDisplay::ScheduleParticles() {
    sea::Ref<ViewItemDisplay> self(this);
    const unsigned serial = serial_;
    DeferredCall::Run(1.0f, *this, [self, serial] {
        ViewItemDisplay* d = self.Get();
        // A Hide() requested within the second cancels the particles even if it is still queued,
        // since it has already raised serial_.
        if (d && d->serial_ == serial && d->m_isShowing) d->ShowParticle();
    });
}

}  // namespace seaside
