/*
 * Turns one click on a node into timed feedback. The first frame schedules Init, which attaches
 * BtnClick to a button or a pointer relay. BtnClick then disables the button, applies the time
 * lock, and runs the subclass hook, sound, squash and particles in that order. Deferred and
 * listener callbacks hold handles and check them, so one that fires after its object is gone does
 * nothing.
 */
#include "ui/ButtonClickFeedback.h"

#include "core/DeferredCall.h"
#include "core/GameTime.h"
#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "interaction/PointerDown.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"

namespace seaside {

namespace {
constexpr float kInitDelay = 0.1f;
constexpr float kPressSeconds = 0.2f;
constexpr float kReturnSeconds = 0.1f;
}  // namespace

void ButtonClickFeedback::OnFirstFrame() {
    sea::Ref<ButtonClickFeedback> self(this);
    DeferredCall::Run(kInitDelay, *this, [self] {
        if (auto* s = self.Get()) s->Init();
    });
}

void ButtonClickFeedback::Init() {
    if (hooked_) return;  // one listener, however often Init runs
    hooked_ = true;
    sea::Ref<ButtonClickFeedback> self(this);
    auto click = [self] {
        if (auto* s = self.Get()) s->BtnClick();
    };
    if (auto* button = GetNode().GetComponent<sea::Button>()) {
        button->onClick.AddListener(click);
        return;
    }
    GetNode().GetOrAddComponent<PointerDown>()->trigger.AddListener(click);
}

void ButtonClickFeedback::BtnClick() {
    if (auto* button = GetNode().GetComponent<sea::Button>(); button && disableTime > 0) {
        button->SetInteractable(false);
        sea::Ref<sea::Button> ref(button);
        DeferredCall::Run(disableTime, *button, [ref] {
            if (auto* b = ref.Get()) b->SetInteractable(true);
        });
    }
    // Only accepted clicks move lastClickTime, so ignored ones don't extend the lock: after one at
    // 10.0, a click at 10.3 is dropped and one at 10.5 passes.
    const float now = GameTime();
    // In double: the lowest float as the last click must not overflow the difference.
    if (double(now) - double(lastClickTime) < kLockSeconds) return;
    // Set before Accepted(), so a handler that triggers BtnClick again is stopped by the lock.
    lastClickTime = now;
    Accepted();
    MyPlaySound::Play(clickSoundName);
    if (useScale) {
        if (sea::Node* n = ScaledNode()) {
            sea::SequenceRef seq = sea::Tweens::MakeSequence();
            seq.SetTarget(n->GetHandle());
            seq.Append(sea::NodeTweens::DoScale(*n, PressedScale(), kPressSeconds));
            seq.Append(sea::NodeTweens::DoScale(*n, RestScale(), kReturnSeconds));
        }
    }
    ShowParticles();
}

void ButtonClickFeedback::ShowParticles() {
    if (particleName.empty()) return;
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles) return;  // a scene without particles just clicks
    if (particleName == "SmallSuccess") {
        // Returns even when the hook declines, so this name never reaches the general Show below.
        if (SmallSuccessShows()) particles->SmallSuccess(&GetNode());
        return;
    }
    particles->Show(GetNode().Position(), particleName, nullptr, true);
}

}  // namespace seaside
