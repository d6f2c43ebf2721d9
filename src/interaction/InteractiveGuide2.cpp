#include "interaction/InteractiveGuide2.h"

#include "interaction/FollowMouse.h"
#include "interaction/Guide.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void InteractiveGuide2::OnFirstFrame() {
    dragItem = sea::Ref<UIInteractiveManager>(GetNode().GetComponent<UIInteractiveManager>());
    if (!dragItem) {
        sea::Log::Error("Dragitem is null");
        isActive = false;
    }
}

void InteractiveGuide2::OnTick() {
    if (const UIInteractiveManager* m = dragItem.Get()) isActive = m->isPlaying();
    if (isActive) Play();
}

void InteractiveGuide2::Play() {
    Guide* g = Guide::Instance();
    if (!g) return;
    if (!sea::Input::Held()) {
        g->CreateAt(GetNode());
        return;
    }
    // While the thing is held, the hand shows where a pointer-follow step must take it.
    const UIInteractiveManager* m = dragItem.Get();
    const FollowMouse* follow = m ? m->GetNode().GetComponentInChildren<FollowMouse>() : nullptr;
    if (!follow) return;
    // The first target that can still be reached: one that is gone, switched off or without a live
    // collider (a fuse already lit) is no place to go.
    for (const auto& entry : follow->targetTriggers) {
        const sea::Node* target = entry.Get();
        if (!target || !target->ActiveInHierarchy()) continue;
        const auto* collider = target->GetComponent<sea::Collider2D>();
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        g->CreateAt(*target);
        return;
    }
}

}  // namespace seaside
