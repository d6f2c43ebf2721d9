/*
 * Places the Guide's hand again on each tick while the sequence plays, choosing the spot from the
 * pointer state. OnTick refreshes isActive from the sequence, so a value set from outside lasts
 * only until the next tick while a sequence is present.
 */
#include "interaction/InteractiveGuide2.h"

#include "interaction/FollowMouse.h"
#include "interaction/Guide.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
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
    // Without a follow step or a target the call ends here, leaving the Guide untouched for this
    // frame.
    if (!follow || follow->targetTriggers.empty()) return;
    if (const sea::Node* target = follow->targetTriggers.front().Get()) g->CreateAt(*target);
}

}  // namespace seaside
