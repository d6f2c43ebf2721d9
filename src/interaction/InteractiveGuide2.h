#pragma once
// Hand hint for a waiting interactive sequence: every frame while the sequence plays and the
// pointer is up, the tapping hand sits on the node; while it is held, on the first trigger
// target of the sequence's pointer-follow step that can still be reached.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class UIInteractiveManager;

class InteractiveGuide2 : public sea::Component {
  public:
    bool isActiveWithDragItem = true;
    sea::Ref<UIInteractiveManager> dragItem;
    bool isActive = true;
    sea::SceneEvent finEvent;

    /// Takes the node's sequence ("Dragitem is null" when there is none).
    void OnFirstFrame() override;
    /// Plays on every frame while the sequence plays.
    void OnTick() override;
    /// The hand on this node while the pointer is up, else on the follow step's first target that is
    /// active with a live collider.
    void Play();
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
