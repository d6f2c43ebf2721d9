#pragma once
// What a target check and a target's reaction need of the item they serve, whether it is carried
// freely (DragItem) or slides along a track (DragItemMovementTrack). The two stay distinct types:
// a lookup of one never finds the other.
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Node;
}

namespace seaside {

class IDragItem : public sea::Component {
  public:
    /// Raised at every pick-up, before the item follows the pointer.
    virtual sea::SceneEvent& ActionStartEvent() = 0;
    /// Raised at every drag end, and once more when the item finishes.
    virtual sea::SceneEvent& ActionStopEvent() = 0;
    /// Freezes the item for a target reaction and disarms its triggers.
    virtual void ActionStart() = 0;
    /// Unfreezes the item, nothing else.
    virtual void ActionEnd() = 0;
    /// Resumes after a reaction: carried again, the trigger re-armed or the item sent home.
    virtual void ContinueCtrl() = 0;
    /// Ends the drag and slides home; finishes when the trigger has no target left.
    virtual void BackHome() = 0;
    /// Ends the drag and jumps to the parent's origin; never finishes.
    virtual void BackHomeImmediate() = 0;
    /// Re-parents keeping the world position; the new place becomes home.
    virtual void ChangeParent(sea::Node* parentNew) = 0;

    /// The item on the node (of either kind), or nullptr.
    static IDragItem* Of(sea::Node* node);
};

}  // namespace seaside
