#pragma once
// On a list button: a sideways pull (told apart from scrolling by the node's
// DragDirectionCheckBtn) spawns a draggable copy of the node to copy under the nearest canvas,
// at the finger, with an active DragBtn.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class DragBtnCreater : public sea::Component {
  public:
    /// The node to copy; the child named "Prefab" when unset.
    sea::Ref<sea::Node> prefab;

    /// Hooks the spawn to a horizontal pull of the node's direction detector (added if missing).
    void OnFirstFrame() override;
    /// Copies the node under the nearest parent canvas at the pointer and activates its DragBtn.
    void CreateDragBtn();
};

}  // namespace seaside
