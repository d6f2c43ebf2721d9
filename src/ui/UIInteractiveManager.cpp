/*
 * Runs the steps found below its node one after another. The first frame collects and disables
 * them, PlayFirst() resets the index and starts a run, and each step comes back through PlayNext()
 * when it is done. Past the last step the run either restarts after a short delay or goes to
 * Finish(). The canvas group's pointer blocking follows the run: on at the start, off at the
 * finish. Taps while no step is playing can trigger a refusal shake.
 */
#include "ui/UIInteractiveManager.h"

#include "core/DeferredCall.h"
#include "core/DestoryByTime.h"
#include "core/MyPlaySound.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyUGUI.h"
#include "ui/SequencePointerRelay.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

UIInteractiveItem* UIInteractiveManager::CurrentStep() const {
    return isPlaying() ? items[size_t(currentIndex)].Get() : nullptr;
}

void UIInteractiveManager::CollectSteps() {
    items.clear();
    for (UIInteractiveItem* step : GetNode().GetComponentsInChildren<UIInteractiveItem>()) {
        // A nested sequence's steps are collected too; scene data should not nest them.
        if (step->Manager() != this)
            sea::Log::Warning("UIInteractiveManager " + GetNode().Name() + ": step on " +
                              step->GetNode().Name() + " belongs to a nested sequence");
        items.emplace_back(step);
        // Each step is initialised and then disabled, so none is active before its turn.
        step->Init();
        step->SetEnable(false);
    }
}

void UIInteractiveManager::OnFirstFrame() {
    CollectSteps();
    auto* group = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    if (HideWhenStart) group->SetAlpha(0);
    // Must come before PlayFirst(), which turns blocking on again for the run.
    group->SetBlocksRaycasts(false);
    if (AutoPlayFirst) PlayFirst();
    if (ShakeWhenEnable) {
        // The group has to block raycasts for taps to reach the relay even when no run has
        // started.
        group->SetBlocksRaycasts(true);
        auto* relay = GetNode().GetOrAddComponent<SequencePointerRelay>();
        relay_ = sea::Ref<sea::Component>(relay);
        sea::Ref<UIInteractiveManager> self(this);
        relayListener_ = relay->onDown.AddListener([self] {
            if (auto* m = self.Get()) m->click();
        });
    }
    if (MarkWhenFinish) EnsureMark();
}

void UIInteractiveManager::OnDestroyed() {
    // The relay is a separate component and may already be gone, so it is looked up again through
    // the reference before the listener is removed.
    if (auto* relay = dynamic_cast<SequencePointerRelay*>(relay_.Get()); relay && relayListener_ >= 0)
        relay->onDown.RemoveListener(relayListener_);
    tweener.Kill(false);
}

void UIInteractiveManager::EnsureMark() {
    // An existing child of this name is reused, so no second mark is created. Finish() finds the
    // mark by the same name, which is why a new instance is renamed.
    sea::Node* mark = GetNode().FindChild("Mark");
    if (!mark) {
        mark = sea::InstantiateTemplate("Prefabs/Mark", &GetNode());
        if (!mark) {
            sea::Log::Error("UIInteractiveManager " + GetNode().Name() + ": no template Prefabs/Mark");
            return;
        }
        mark->SetLocalPosition({0, 0, 0});
        mark->SetName("Mark");
    }
    mark->SetActive(false);
}

void UIInteractiveManager::Play() {
    PlayFirst();
}

void UIInteractiveManager::PlayFirst() {
    // Makes a loop restart still waiting from an earlier run stale, so it cannot restart this one.
    ++runGeneration_;
    isFinish = false;
    auto* group = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    for (auto& step : items)
        if (auto* s = step.Get()) s->SetEnable(false);
    // PlayNext() increments first, so -1 makes it start at step 0 with no previous step to
    // disable.
    currentIndex = -1;
    PlayNext();
}

void UIInteractiveManager::PlayNext() {
    sea::Log::Info("PlayNext" + GetNode().Name());
    const int old = currentIndex;
    // Advanced before Play(), because a step may call NextStep() from inside its own Play(), and
    // that call is accepted only for the current step. PlayNext() then runs nested, so nothing may
    // follow Play() here that relies on currentIndex.
    ++currentIndex;
    if (old >= 0 && old < int(items.size()))
        if (auto* s = items[size_t(old)].Get()) s->SetEnable(false);
    if (currentIndex < int(items.size())) {
        if (auto* s = items[size_t(currentIndex)].Get()) s->Play();
        return;
    }
    if (IsLoop) {
        const int generation = runGeneration_;
        sea::Ref<UIInteractiveManager> self(this);
        // The delay also breaks the call chain: if all steps finish at once, calling PlayFirst()
        // directly would recurse without end.
        DeferredCall::Run(0.1f, *this, [self, generation] {
            // A restart in the meantime already began a new run.
            if (auto* m = self.Get(); m && m->runGeneration_ == generation) m->PlayFirst();
        });
    } else {
        Finish();
    }
}

void UIInteractiveManager::Finish() {
    // Lets the effects run once per run; PlayFirst() clears the flag.
    if (isFinish) return;
    isFinish = true;
    sea::Node& node = GetNode();
    node.GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    if (effectWhenFinish) {
        MyPlaySound::Play("xiaochenggong");
        sea::Vec3 at = node.Position();
        at.z = -1;
        if (sea::Node* star = sea::InstantiateTemplate("Particle/Star", node.Parent(), at)) {
            star->GetOrAddComponent<DestoryByTime>()->time = 5;
        } else {
            sea::Log::Error("UIInteractiveManager " + node.Name() + ": no template Particle/Star");
        }
    }
    if (MarkWhenFinish)
        if (sea::Node* mark = node.FindChild("Mark")) mark->SetActive(true);
    if (ShowWhenFinish) MyUGUI::Fade(&node, 1.0f, 0.5f);
}

void UIInteractiveManager::click() {
    if (!isPlaying()) Punch(0);
}

void UIInteractiveManager::Punch(float) {
    // Completes a shake still running, so quick repeated taps do not stack rotations. The float
    // argument is ignored.
    tweener.Kill(true);
    tweener = MyUGUI::PunchRotation(&GetNode());
    MyPlaySound::Play("错误音");
}

void UIInteractiveManager::Stop() {
    // Ends only the shake; the current step and index stay as they are.
    tweener.Kill(true);
}

}  // namespace seaside
