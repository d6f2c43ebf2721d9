#pragma once
// Bounce hint for a waiting drag item: while the item is active, not in action and nobody
// touches the screen, the node bounces twice (0.5 s apart) at most every 3 s.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItem;

class DragItemGuide : public sea::Component {
  public:
    bool isActiveWithDragItem = true;
    sea::Ref<DragItem> dragItem;
    bool isActive = true;
    sea::SceneEvent finEvent;

    /// Takes the node's drag item ("Dragitem is null" when there is none).
    void OnFirstFrame() override;
    /// Follows the item and plays at most every 3 s.
    void OnTick() override;
    /// Two bounces 0.5 s apart, skipped while the pointer is held.
    void Play();
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
