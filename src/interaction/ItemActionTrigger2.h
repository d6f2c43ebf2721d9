#pragma once
// A target check that never uses a target up: while armed it hits the first target within
// distance x 0.01 world units on every frame (no one-shot widening, no triggerTime), so a hit
// repeats until the target's reaction freezes the item. Arming asks every target node to show
// its own guide instead of the tutorial guide.
#include "interaction/ItemActionTrigger.h"

namespace seaside {

class ItemActionTrigger2 : public ItemActionTrigger {
  public:
    /// The per-frame check: at most one hit, nothing removed.
    void OnTick() override;
    /// Arms the check and sends "ShowGuide" to every target node (missing ones are kept).
    void SetActive() override;
};

}  // namespace seaside
