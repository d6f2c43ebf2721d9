#pragma once
// A drop reaction that makes the dropped item vanish into this target: the item is frozen, hidden
// and, on the next frame, carries on (home, finished when no target is left). The target itself
// starts invisible; scene wiring shows it when it should appear.
#include "interaction/DragItemAnimLauncher.h"

namespace seaside {

class ItemDrag2DIsplay : public DragItemAnimLauncher {
  public:
    /// Makes the target invisible.
    void OnFirstFrame() override;
    /// The item (its node) vanishes.
    void AnimPlay(sea::Node* targetGO) override;
    /// Nothing.
    void Play() {}
};

}  // namespace seaside
