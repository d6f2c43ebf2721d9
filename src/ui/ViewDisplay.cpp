/*
 * Runs a panel's show and hide as a chain of groups. Show and Hide start a new run and set
 * currentIndex to one end of viewItems; ShowNext and HideNext then play one group each and hang
 * the next step on one of its tweens. Running off the list leads to End or HideEnd, which call
 * finishDelegate. Placements must be captured by Init before a group can play, which EnsureSetUp
 * sees to on first use.
 */
#include "ui/ViewDisplay.h"

#include "core/MyPlaySound.h"
#include "core/NodeTreeExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultUIAnim.h"
#include "ui/UIAnimatorSample.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

const char* const kMissingTween = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

}  // namespace

// A node without a canvas group counts as alpha 1. During an animated hide this stays true,
// because the panel's own alpha drops only in HideEnd.
bool ViewDisplay::isShowing() const {
    const sea::CanvasGroup* g = GetNode().GetComponent<sea::CanvasGroup>();
    return (g ? g->Alpha() : 1.0f) > 0.9f;
}

// ---- set-up ----

void ViewDisplay::OnCreated() {
    EnsureSetUp();
}

void ViewDisplay::EnsureSetUp() {
    if (setUp_) return;
    // Raised before the work, since HideImmediately below calls EnsureSetUp again and must return
    // from it at once.
    setUp_ = true;
    sea::Node& self = GetNode();
    if (UseStartPos) UIAnimatorSample::SetAnchoredPosition3D(self, {0, 0, 0});
    if (AutoGetItems && viewItems.empty()) UpdateItem();
    // Has to precede HideImmediately, which reaches the items through the infos captured here.
    Init();
    if (HideAtStart) HideImmediately();
}

// UpdateItem alone leaves the new groups without captured infos, and ShowNext and HideNext would
// skip them all.
void ViewDisplay::GetItems() {
    UpdateItem();
    Init();
}

void ViewDisplay::UpdateItem() {
    sea::Node& self = GetNode();
    std::vector<sea::Node*> groups;
    for (auto& c : self.Children())
        if (c->Name().starts_with(startName)) groups.push_back(c.get());
    // Without prefixed children the panel itself is the single group, and its own name picks the
    // preset.
    if (groups.empty()) groups.push_back(&self);

    viewItems.clear();
    for (sea::Node* g : groups) {
        ViewItem item;
        const std::string name = NodeTreeExtensions::LowerName(g->Name());
        // Suffixes are tested at the very end of the name, so with the default keys
        // "group_fadefast" fails this test and reaches the next one, and "group_moveright"
        // likewise passes by the move test.
        if (name.ends_with(fadeKey)) {
            item.inAnim = DefaultUIAnim::FadeInAnim();
            item.outAnim = DefaultUIAnim::FadeOutAnim();
        } else if (name.ends_with(fadeFastKey)) {
            item.inAnim = DefaultUIAnim::FadeFastInAnim();
            item.outAnim = DefaultUIAnim::FadeFastOutAnim();
        } else if (name.ends_with(moveKey)) {
            if (defaultAnimIndex == 1) {
                item.inAnim = DefaultUIAnim::MoveInAnim();
                item.outAnim = DefaultUIAnim::MoveOutAnim();
            } else if (defaultAnimIndex == 0) {
                item.inAnim = DefaultUIAnim::MoveInAnim2();
                item.outAnim = DefaultUIAnim::MoveOutAnim2();
            }  // any other index: descriptions with nothing on
        } else if (name.ends_with(moveRight) || name.ends_with(springKey)) {
            item.inAnim = DefaultUIAnim::ListMoveInRightAnim();
            item.outAnim = DefaultUIAnim::ListMoveOutRightAnim();
        } else {
            item.inAnim = DefaultUIAnim::ScaleInAnim();
            item.outAnim = DefaultUIAnim::ScaleOutAnim();
        }
        for (auto& c : g->Children()) item.itemNodes.emplace_back(c.get());
        viewItems.push_back(std::move(item));
    }
    // When the first group has no children, the panel's direct children become its items, group
    // nodes included.
    if (viewItems.front().itemNodes.empty())
        for (auto& c : self.Children()) viewItems.front().itemNodes.emplace_back(c.get());
}

void ViewDisplay::Init() {
    for (ViewItem& g : viewItems) g.Init();
}

// ---- show ----

void ViewDisplay::Show() {
    EnsureSetUp();
    MyPlaySound::Play("chuxian", SoundDelayTime);
    sea::CanvasGroup* g = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    g->SetBlocksRaycasts(true);
    g->SetAlpha(1);
    Restart();
    currentIndex = 0;
    ShowNext(false);
}

void ViewDisplay::ShowAndPlay() {
    Show();
}

void ViewDisplay::ShowNext(bool instantAnimation) {
    EnsureSetUp();
    for (;;) {
        if (currentIndex < 0 || currentIndex >= int(viewItems.size())) {
            End();
            return;
        }
        // The index moves on before the group plays, so the callback finds it at the next group;
        // the group being played is at currentIndex - 1.
        ViewItem& group = viewItems[size_t(currentIndex++)];
        group.DropDeadItems();
        if (!group.itemInfos.empty()) break;  // an empty group is skipped, not a dead end
    }
    ViewItem& group = viewItems[size_t(currentIndex - 1)];
    sea::TweenRef last;
    for (size_t i = 0; i < group.itemInfos.size(); ++i) {
        const ItemInfo& info = group.itemInfos[i];
        if (sea::CanvasGroup* cg = info.GetCanvasGroup()) cg->SetAlpha(1);
        // The stagger grows with the item's position: at 0.25, three items get delays of 0, 0.25
        // and 0.5 s. The last item's tween is kept to chain the next group.
        last = UIAnimatorSample::PlayAnimation(info, group.inAnim, delayTimeCoefficient * float(i),
                                               instantAnimation);
        if (last) tweens_.push_back(last);
    }
    if (!last) {
        if (instantAnimation) {
            // No tween means no callback, so an instant run steps to the next group itself.
            ShowNext(true);
            return;
        }
        sea::Log::Warning(kMissingTween);
        return;
    }
    sea::Ref<ViewDisplay> self(this);
    // The callback carries the run's number. If Show, Hide or HideImmediately has called Restart
    // since, the numbers differ and the stale callback cannot move the new run's currentIndex.
    const unsigned generation = generation_;
    auto next = [self, generation, instantAnimation] {
        if (ViewDisplay* d = self.Get(); d && d->Current(generation)) d->ShowNext(instantAnimation);
    };
    if (playNextGroupWhenFinish) {
        last.OnComplete(next);
    } else {
        last.OnStart(next);
    }
}

void ViewDisplay::End() {
    // Colliders come on before the callbacks, so a listener finds the panel already clickable.
    ColliderEnable(&GetNode(), true);
    sea::Ref<ViewDisplay> self(this);
    CallFinish();
    if (self) sea::ParticleSystem::PlayAllUnder(GetNode());  // unless a callback destroyed the panel
}

// ---- hide ----

void ViewDisplay::Hide() {
    EnsureSetUp();
    sea::ParticleSystem::StopAllUnder(GetNode());
    Restart();
    // Without groups this is -1, and HideNext goes straight to HideEnd.
    currentIndex = int(viewItems.size()) - 1;
    HideNext(false);
}

void ViewDisplay::HideNext(bool instantAnimation) {
    EnsureSetUp();
    for (;;) {
        if (currentIndex < 0 || currentIndex >= int(viewItems.size())) {
            HideEnd();
            return;
        }
        ViewItem& group = viewItems[size_t(currentIndex--)];
        group.DropDeadItems();
        if (!group.itemInfos.empty()) break;
    }
    ViewItem& group = viewItems[size_t(currentIndex + 1)];
    sea::TweenRef first;
    size_t k = 0;
    // Items leave from last to first while k counts the delay up: of three, item 2 gets 0 s, item
    // 1 0.25 s and item 0 0.5 s. So the tween left in first belongs to item 0, which has the
    // longest delay.
    for (size_t i = group.itemInfos.size(); i-- > 0; ++k) {
        first = {};
        if (!instantAnimation)
            first = UIAnimatorSample::PlayAnimation(group.itemInfos[i], group.outAnim,
                                                    delayTimeCoefficient * float(k), false);
        if (first) tweens_.push_back(first);
    }
    // An instant hide animates nothing: it walks through the groups to HideEnd, and the panel's
    // own alpha of 0 does the hiding.
    if (instantAnimation) {
        HideNext(true);
        return;
    }
    if (!first) {
        sea::Node* n = group.itemInfos.front().go.Get();
        sea::Log::Warning(std::string(kMissingTween) + " :" + (n ? n->Name() : std::string()));
        // Goes on to the previous group without waiting, so the hide still arrives at HideEnd.
        HideNext(false);
        return;
    }
    sea::Ref<ViewDisplay> self(this);
    const unsigned generation = generation_;
    first.OnComplete([self, generation] {
        if (ViewDisplay* d = self.Get(); d && d->Current(generation)) d->HideNext(false);
    });
}

void ViewDisplay::HideEnd() {
    sea::CanvasGroup* g = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    g->SetBlocksRaycasts(false);
    g->SetAlpha(0);
    ColliderEnable(&GetNode(), false);
    CallFinish();
}

// Puts alpha 0 on the items and leaves the panel's own alpha alone; ShowNext sets each item back
// to 1. No finishDelegate is called.
void ViewDisplay::HideImmediately() {
    EnsureSetUp();
    Restart();
    SetItemAlphas(0);
    ColliderEnable(&GetNode(), false);
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    sea::ParticleSystem::StopAllUnder(GetNode());
}

// ---- helpers ----

void ViewDisplay::ColliderEnable(sea::Node* parentTran, bool enable) {
    ViewItemDisplay::ColliderEnable(parentTran, enable);
}

// A new run supersedes the old one: its pending callbacks and tweens go.
void ViewDisplay::Restart() {
    ++generation_;
    for (sea::TweenRef& t : tweens_) t.Kill(false);
    tweens_.clear();
}

void ViewDisplay::CallFinish() {
    const auto callbacks = finishDelegate;  // a callback may change the list
    for (const auto& f : callbacks)
        if (f) f();
}

void ViewDisplay::SetItemAlphas(float alpha) {
    for (ViewItem& g : viewItems) {
        g.DropDeadItems();
        for (const ItemInfo& info : g.itemInfos)
            if (sea::CanvasGroup* cg = info.GetCanvasGroup()) cg->SetAlpha(alpha);
    }
}

}  // namespace seaside
