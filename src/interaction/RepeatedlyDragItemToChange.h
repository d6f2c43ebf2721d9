#pragma once
// The pulsing highlight of the items a child still has to drag: every child of DragItemParent
// swings in scale while the highlight plays and settles back to 1 when it stops.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class RepeatedlyDragItemToChange : public sea::Component {
  public:
    /// Its children are the items that pulse.
    sea::Ref<sea::Node> DragItemParent;
    /// Offered to scene data; not used.
    sea::Ref<sea::Node> TargetParent;
    /// Offered to scene data (a particle template); not used.
    sea::Ref<sea::Node> particle;
    bool isAnimPlaying = false;

    /// Starts the pulse of every child; nothing when already playing.
    void AnimPlay();
    /// Stops the pulse of every child that has one; nothing when not playing.
    void AnimStop();
    /// Plays the item's pulse, adding one (0.9 to 1.1, no automatic start) when it has none.
    void ItemAnimPlay(sea::Node* item);
    /// Stops the item's pulse when it has one.
    void ItemAnimStop(sea::Node* item);
};

}  // namespace seaside
