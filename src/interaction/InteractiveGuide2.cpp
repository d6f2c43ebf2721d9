#include "interaction/InteractiveGuide2.h"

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
    // While held, a pointer-follow step would move the hand to its target; without one the
    // hand simply stays where it was.
    if (sea::Input::Held()) return;
    if (Guide* g = Guide::Instance()) g->CreateAt(GetNode());
}

}  // namespace seaside
