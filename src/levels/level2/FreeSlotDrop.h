#pragma once
// Lets any item of a building step go into any free slot of it, the one it is dropped on: a child
// aims for the nearest outline, not for the one a piece was made for. The items (children of
// `items`, each a DragItem with a DragItemTrigger1Time_Display) all aim at every slot still free
// (children of `slots`); on a hit the item's drop is turned to that slot (the slot's `placedName`
// child shown, the outline of the same index under `outlines` hidden, the slot told its
// actionMsg) and no other item aims at that slot any more.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItem;

class FreeSlotDrop : public sea::Component {
  public:
    /// The parent of the drag items.
    sea::Ref<sea::Node> items;
    /// The parent of the slots.
    sea::Ref<sea::Node> slots;
    /// The parent of the outlines, in the slots' order; optional.
    sea::Ref<sea::Node> outlines;
    /// The child of a slot shown once an item is in it.
    std::string placedName = "Placed";

    /// Aims every item at every slot and listens for their hits.
    void OnFirstFrame() override;
    /// The slots no item has gone into yet.
    const std::vector<sea::Ref<sea::Node>>& FreeSlots() const { return free_; }

  private:
    void Drop(DragItem& item, sea::Node* slot);

    std::vector<sea::Ref<sea::Node>> free_;
};

}  // namespace seaside
