/*
 * Repeats a bounce hint while a sequence plays. OnFirstFrame settles which node bounces and which
 * sequence is followed, OnTick copies the playing state into isActive and asks the limiter before
 * calling Play, and Play schedules the second bounce.
 */
#include "interaction/InteractiveGuide.h"

#include "core/DeferredCall.h"
#include "core/LimitExec.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "ui/MyUGUI.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void InteractiveGuide::OnFirstFrame() {
    if (!displayTran) displayTran = sea::Ref<sea::Node>(&GetNode());
    if (!isActiveWithDragItem) return;
    dragItem = sea::Ref<UIInteractiveManager>(GetNode().GetComponent<UIInteractiveManager>());
    if (!dragItem) {
        sea::Log::Error("Dragitem is null");
        isActive = false;
    }
}

void InteractiveGuide::OnTick() {
    // Without a sequence isActive keeps its value, so with isActiveWithDragItem off the hint can
    // run on its own.
    if (const UIInteractiveManager* m = dragItem.Get()) isActive = m->isPlaying();
    if (isActive && LimitExec::IsUsable("Guide", 3.0f, *this)) Play();
}

void InteractiveGuide::AnimPlay() {
    if (sea::Node* n = displayTran.Get()) MyUGUI::Spring(n, 0.2f);
}

void InteractiveGuide::Play() {
    if (sea::Input::Held()) return;
    AnimPlay();
    sea::Ref<InteractiveGuide> self(this);
    DeferredCall::Run(0.5f, *this, [self] {
        // The pointer is tested again because a touch may have begun during the delay.
        if (auto* g = self.Get(); g && !sea::Input::Held()) g->AnimPlay();
    });
}

}  // namespace seaside
