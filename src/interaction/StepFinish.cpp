/*
 * Measures how many targets below the node are finished and reports the result. OnFirstFrame has
 * to gather the items before FinishCheck can count them.
 */
#include "interaction/StepFinish.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/ItemFinish.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "shell/ProgressBar.h"

namespace seaside {

void StepFinish::OnFirstFrame() {
    // Entries already in the list are dropped, so only the targets found below remain.
    items.clear();
    for (ItemFinish* f : GetNode().GetComponentsInChildren<ItemFinish>(true)) items.emplace_back(f);
}

void StepFinish::FinishCheck() {
    int sum = 0;
    const int n = int(items.size());
    for (auto& ref : items)
        if (const ItemFinish* f = ref.Get(); f && f->isFinish) ++sum;
    // Leaving here keeps the division below from being 0 / 0. With 2 of 4 finished the ratio is
    // 0.5.
    if (n == 0) {
        sea::Log::Warning("StepFinish " + GetNode().Name() + ": no targets to count");
        return;
    }
    const float ratio = float(sum) / float(n);
    if (ProgressBar* bar = progressBar.Get()) {
        bar->Show();
        bar->UpdateValue(ratio, 0.2f);
        if (ratio >= 1) {
            // The bar may be destroyed within the 0.3 seconds, so the callback tests a Ref.
            sea::Ref<ProgressBar> barRef(bar);
            DeferredCall::Run(0.3f, *this, [barRef] {
                if (auto* b = barRef.Get()) b->Hide(false);
            });
        }
    }
    if (sum >= n) {
        MyPlaySound::Play("hecai");
        finishMessage.SendMessage();
    }
}

}  // namespace seaside
