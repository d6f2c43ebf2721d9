#pragma once
// Makes a thing selectable: a click on it (its button, or else a press) moves the scene's first
// selection highlight under its parent, or under the thing itself.
#include "platform/core/Component.h"

namespace seaside {

class ItemSelectEffectBtn : public sea::Component {
  public:
    /// The highlight goes under the parent (else under this node).
    bool ShowOnParent = true;

    /// Listens to the node's button, or to a press relay (added when missing).
    void OnFirstFrame() override;
    /// Shows the highlight.
    void Click();
};

}  // namespace seaside
