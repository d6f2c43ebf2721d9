/*
 * Takes a dropped item into a slot. AnimPlay() stops the item's raycasts, reparents it and starts
 * two tweens; a deferred call of the same length then raises the event, restores raycasts and
 * makes the slot the item's parent for dragging.
 */
#include "effects/ItemMoveToNewPosAnim.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItemBase.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace seaside {

namespace {
constexpr float kMoveSeconds = 0.2f;
}

void ItemMoveToNewPosAnim::OnFirstFrame() {
    if (!slot) slot = sea::Ref<sea::Node>(&GetNode());
}

void ItemMoveToNewPosAnim::AnimPlay(sea::Node* targetGO) {
    DragGuideLink::End();
    if (!targetGO) return;
    // Repeated here so that the default does not depend on OnFirstFrame() having run.
    if (!slot) slot = sea::Ref<sea::Node>(&GetNode());
    target = targetGO;
    targetGO->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(false);
    DragItemActionStart(targetGO);
    if (auto* canvas = targetGO->GetComponent<sea::Canvas>()) canvas->SetOverrideSorting(false);
    // Reparented before the tween, since the local target (0, 0, 0) has to mean the slot's origin.
    targetGO->SetParent(slot.Get(), true);
    sea::TweenRef move = sea::NodeTweens::DoLocalMove(*targetGO, {0, 0, 0}, kMoveSeconds);
    sea::TweenRef scale = sea::NodeTweens::DoScale(*targetGO, 1.0f, kMoveSeconds);
    if (!soundName.empty()) MyPlaySound::Play(soundName);
    sea::Ref<ItemMoveToNewPosAnim> self(this);
    sea::Ref<sea::Node> item(targetGO);
    DeferredCall::Run(kMoveSeconds, *this, [self, item, move, scale]() mutable {
        // Due in the same frame as the tweens' ends: the item is in place before it makes it home.
        move.Complete();
        scale.Complete();
        // The tweens above are completed even when this component is gone.
        if (!self) return;
        self->itemMoveToEvent.Invoke();
        // Tested after the event, because a listener may have destroyed the item.
        if (!item.Alive()) return;
        self->DragItemUnlock();
        if (auto* d = DragItemBase::Of(item.Get())) {
            d->ChangeParent(self->slot.Get());
            d->ContinueCtrl();
        }
    });
}

void ItemMoveToNewPosAnim::DragItemUnlock() {
    if (target) target->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
}

}  // namespace seaside
