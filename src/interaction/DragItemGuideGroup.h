#pragma once
// Shows one drag item hand hint at a time: all members' DragItemGuide2 start disabled, then the
// first active item's hint is enabled (and stays enabled).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItem;

class DragItemGuideGroup : public sea::Component {
  public:
    std::vector<sea::Ref<DragItem>> items;
    sea::SceneEvent finEvent;

    /// Disables every member's hint.
    void OnFirstFrame() override;
    /// Enables the hint of the first item that accepts drags.
    void OnTick() override;
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
