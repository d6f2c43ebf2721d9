/*
 * Turns on hand hints in list order: the first frame disables those of the listed sequences, then
 * each tick enables the one belonging to the first playing, unfinished sequence.
 */
#include "interaction/InteractiveGuideGroup.h"

#include "interaction/InteractiveGuide2.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void InteractiveGuideGroup::OnFirstFrame() {
    for (auto& ref : uIInteractiveManagers)
        if (auto* m = ref.Get())
            if (auto* hint = m->GetNode().GetComponent<InteractiveGuide2>()) hint->SetEnabled(false);
}

void InteractiveGuideGroup::OnTick() {
    for (auto& ref : uIInteractiveManagers) {
        auto* m = ref.Get();
        if (!m || !m->isPlaying() || m->isFinish) continue;
        if (auto* hint = m->GetNode().GetComponent<InteractiveGuide2>()) hint->SetEnabled(true);
        // Stops at the first match even if it has no hint component.
        return;
    }
}

}  // namespace seaside
