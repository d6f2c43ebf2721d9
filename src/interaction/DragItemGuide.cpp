/*
 * Polls the drag item each frame to decide whether a hint is due, and lets a rate limiter space
 * out the bounces.
 */
#include "interaction/DragItemGuide.h"

#include "core/DeferredCall.h"
#include "core/LimitExec.h"
#include "interaction/DragItem.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "ui/MyUGUI.h"

namespace seaside {

void DragItemGuide::OnFirstFrame() {
    if (!isActiveWithDragItem) return;
    dragItem = sea::Ref<DragItem>(GetNode().GetComponent<DragItem>());
    if (!dragItem) {
        sea::Log::Error("Dragitem is null");
        isActive = false;
    }
}

void DragItemGuide::OnTick() {
    // While an item is set, isActive is overwritten here every frame; a value set by hand lasts
    // only without one.
    if (const DragItem* item = dragItem.Get()) isActive = item->isActive && !item->isInAction;
    if (isActive && LimitExec::IsUsable("Guide", 3.0f, *this)) Play();
}

void DragItemGuide::Play() {
    if (sea::Input::Held()) return;
    MyUGUI::Spring(&GetNode(), 0.2f);
    sea::Ref<DragItemGuide> self(this);
    DeferredCall::Run(0.5f, *this, [self] {
        // The pointer is checked again, as a press may have begun during the 0.5 s wait.
        if (auto* g = self.Get(); g && !sea::Input::Held()) MyUGUI::Spring(&g->GetNode(), 0.2f);
    });
}

}  // namespace seaside
