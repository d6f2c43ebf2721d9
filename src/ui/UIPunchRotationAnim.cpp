/*
 * Repeats a shake by letting each completion call Punch() with a new random delay, provided
 * stopped_ and chain_ still allow it.
 */
#include "ui/UIPunchRotationAnim.h"

#include "platform/core/Engine.h"
#include "ui/MyUGUI.h"

namespace seaside {

void UIPunchRotationAnim::OnFirstFrame() {
    if (autoStart) Punch(0);
}

void UIPunchRotationAnim::Punch(float delay) {
    stopped_ = false;
    const uint32_t chain = ++chain_;  // before completing: the old chain's callback must not re-arm
    tweener.Kill(true);
    sea::Ref<UIPunchRotationAnim> self(this);
    tweener = MyUGUI::PunchRotation(&GetNode()).SetDelay(delay).OnComplete([self, chain] {
        auto* s = self.Get();
        if (!s || s->stopped_ || s->chain_ != chain) return;
        s->Punch(sea::Engine::Get().Rng().Range(3.0f, 5.0f));
    });
}

void UIPunchRotationAnim::Stop() {
    // Set before the kill, because completing the shake runs its callback, which checks this flag.
    stopped_ = true;
    tweener.Kill(true);
}

}  // namespace seaside
