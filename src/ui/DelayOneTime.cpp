/*
 * Waits through a deferred call that advances the sequence only if its generation is still
 * current.
 */
#include "ui/DelayOneTime.h"

#include "core/DeferredCall.h"

namespace seaside {

void DelayOneTime::SetEnable(bool value) {
    if (!value) ++generation_;
    UIInteractiveItem::SetEnable(value);
}

void DelayOneTime::Play() {
    SetEnable(true);
    // A second Play also outdates the first wait, so only the latest one advances.
    const int generation = ++generation_;
    sea::Ref<DelayOneTime> self(this);
    DeferredCall::Run(delayTime, *this, [self, generation] {
        if (auto* s = self.Get(); s && s->generation_ == generation) s->NextStep();
    });
}

}  // namespace seaside
