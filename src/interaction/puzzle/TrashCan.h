#pragma once
// The waste bin of the building puzzle: it opens while anything touches its trigger collider,
// and a finger lifted while it is open, during a placing, throws away what touches it together
// with the piece being placed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class TrashCan : public sea::Component {
  public:
    /// What the bin's collider touches now.
    std::vector<sea::Ref<sea::Node>> collisionGOs;
    /// Something touches the bin.
    bool isOpen = false;

    void OnTriggerEnter(sea::Collider2D& other) override;
    void OnTriggerExit(sea::Collider2D& other) override;
    /// On the frame the finger is lifted while open: DeleteItems().
    void OnTick() override;

    /// The touching pieces vanish (last first) and the piece being placed is thrown away; nothing
    /// happens when no piece is being placed.
    void DeleteItems();
    /// Kept for scene data: the bin's look follows isOpen through scene wiring, not here.
    void ChenageDisplay() {}

  private:
    void Changed();
};

}  // namespace seaside
