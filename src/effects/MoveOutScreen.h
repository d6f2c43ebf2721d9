#pragma once
// Sequence step: slides its node off the screen, or in from beyond it, over 1 s, then advances.
#include "ui/Direction.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class MoveOutScreen : public UIInteractiveItem {
  public:
    /// Which way the node leaves (or where it comes from).
    Direction direction = Direction::Right;
    /// Leaves the screen; otherwise comes in to where it stands.
    bool isOut = true;

    /// true: starts the slide and advances the sequence on arrival; false: only disables.
    void SetEnable(bool value) override;

    /// 1.5 screen widths in world units (the root canvas's width in UI units times 0.01).
    float Offset() const;
};

}  // namespace seaside
