#pragma once
// The reaction of a target to a hit by a drag item. The default freezes the item for 1 s and
// then lets it carry on; subclasses replace AnimPlay with their own reaction, which must end
// with one of the item's unfreezing calls (ContinueCtrl, BackHome, BackHomeImmediate).
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItemAnimLauncher : public sea::Component {
  public:
    /// For subclasses: raised when their reaction is over.
    sea::SceneEvent finEvent;

    /// Called with the item's node on a hit: ends the guide, lets the pointer through the item,
    /// freezes it, and after 1 s makes it block the pointer again and continue.
    virtual void AnimPlay(sea::Node* targetGO);
    /// Freezes the item (its ActionStart).
    virtual void DragItemActionStart(sea::Node* targetGO);
    /// Nothing by default.
    virtual void ShowGuide() {}
};

}  // namespace seaside
