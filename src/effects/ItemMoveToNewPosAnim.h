#pragma once
// A drop reaction that takes the dropped item into a slot: the item slides to the slot's origin
// and back to scale 1 in 0.2 s, then the slot is its home and it carries on from there.
#include <string>

#include "interaction/DragItemAnimLauncher.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class ItemMoveToNewPosAnim : public DragItemAnimLauncher {
  public:
    /// Where the item goes; this node when unset.
    sea::Ref<sea::Node> slot;
    /// The item being taken.
    sea::Ref<sea::Node> target;
    /// Played as the item moves; nothing when empty.
    std::string soundName;
    /// Raised once the item has arrived.
    sea::SceneEvent itemMoveToEvent;

    /// Defaults the slot.
    void OnFirstFrame() override;
    /// Takes the item (its node) into the slot.
    void AnimPlay(sea::Node* targetGO) override;
    /// Lets the taken item receive pointer events again.
    void DragItemUnlock();
    /// Nothing.
    void Play() {}
};

}  // namespace seaside
