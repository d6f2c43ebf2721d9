#pragma once
// Ends a carrying step once every good has been stored: when the inventory reports a good and no
// active trigger relay is left among the goods' holder, both sequences move on, with a cheer.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class ItemDrag2Inventory : public sea::Component {
  public:
    /// Carries the sequence that moves on (always).
    sea::Ref<sea::Node> StartBtn;
    /// Carries the hand's sequence, moved on when it is playing.
    sea::Ref<sea::Node> Hand;
    /// Offered to scene data; not used.
    sea::Ref<sea::Node> HandContent;
    /// Holds the goods.
    sea::Ref<sea::Node> GoodsParent;
    /// Offered to scene data; not used.
    std::vector<sea::Ref<sea::Node>> GoodsArray;
    /// Has the ItemEntersInventory that reports each stored good.
    sea::Ref<sea::Node> Inventory;
    /// Offered to scene data; not used.
    std::string EnterInvSound;

    /// Listens to the inventory.
    void OnFirstFrame() override;
    /// Moves the sequences on once no good is left to take; later reports do nothing.
    void FinishCheck();

  private:
    int listener_ = 0;
    bool done_ = false;
};

}  // namespace seaside
