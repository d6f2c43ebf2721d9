#pragma once
// A sequence step that brings the object back to its parent's origin over 0.5 s, then advances.
#include "platform/tween/TweenRef.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class UIPosReset : public UIInteractiveItem {
  public:
    /// The move back to the origin.
    sea::TweenRef tweener;

    /// Enabling starts the move (NextStep() when it ends); disabling drops it where it is.
    void SetEnable(bool value) override;
};

}  // namespace seaside
