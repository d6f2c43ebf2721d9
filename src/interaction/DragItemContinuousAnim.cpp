/*
 * Wraps the base class's unit of work in progress bar calls, looking the bar up again on each unit
 * while none is set.
 */
#include "interaction/DragItemContinuousAnim.h"

#include "core/DeferredCall.h"
#include "shell/ProgressBar.h"

namespace seaside {

namespace {
constexpr float kBarSeconds = 0.2f;
}  // namespace

void DragItemContinuousAnim::OnFirstFrame() {
    if (!progressBar) progressBar = ProgressBar::Instance;
}

bool DragItemContinuousAnim::Action1Time(DragItem* dragItem) {
    if (!progressBar) progressBar = ProgressBar::Instance;
    // Tested before the base call, because the first accepted unit makes value non-zero.
    if (value == 0 && progressBar) progressBar->ShowWithZero();
    DragItemContinuousAnimBase::Action1Time(dragItem);
    if (progressBar) progressBar->UpdateValue(value, kBarSeconds);
    const bool complete = value >= 1;
    if (complete && progressBar) {
        sea::Ref<ProgressBar> bar = progressBar;
        // The delay equals the time given to UpdateValue above.
        DeferredCall::Run(kBarSeconds, [bar] {
            if (bar) bar->Hide(false);
        });
    }
    return complete;
}

}  // namespace seaside
