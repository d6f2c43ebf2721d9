#pragma once
// The grow show: above the scene, there at once, growing to scaleEndValue over `time`, then its
// sound. It has a finish event of its own, which its Finish() raises.
#include "effects/ItemDisplayAnimBase.h"

namespace seaside {

class ItemDisplayAnim3 : public ItemDisplayAnimBase {
  public:
    float time = 1;
    float scaleEndValue = 1;
    /// Offered to scene data; not used.
    bool AutoParticle = true;
    /// Its own event; the base's stays unraised.
    sea::SceneEvent finEvent;

    /// Hides the node and lets touches through.
    void OnCreated() override;
    void Show() override;
    /// Raises this class's finEvent.
    void Finish() override { finEvent.Invoke(); }
};

}  // namespace seaside
