#pragma once
// Bounce hint for a waiting interactive sequence: while the sequence on the node plays and
// nobody touches the screen, displayTran bounces twice (0.5 s apart) at most every 3 s.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class UIInteractiveManager;

class InteractiveGuide : public sea::Component {
  public:
    bool isActiveWithDragItem = true;
    sea::Ref<UIInteractiveManager> dragItem;
    bool isActive = true;
    sea::SceneEvent finEvent;
    /// The node that bounces; the own node when unset.
    sea::Ref<sea::Node> displayTran;

    /// Takes the node's sequence ("Dragitem is null" when there is none).
    void OnFirstFrame() override;
    /// Follows the sequence and plays at most every 3 s.
    void OnTick() override;
    /// Two bounces 0.5 s apart, skipped while the pointer is held.
    void Play();
    /// One bounce.
    void AnimPlay();
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
