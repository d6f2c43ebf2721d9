#pragma once
// The pop-in show: the prop appears (at once, or fading in over 1 s), optionally spins once,
// optionally pops from scaleStart past scaleEnd back to 1, with a sound. Until shown it rests at
// defAlpha, and touches reach it only while it is mostly visible.
#include <string>

#include "effects/ItemDisplayAnimBase.h"

namespace seaside {

class ItemDisplayAnim : public ItemDisplayAnimBase {
  public:
    bool IsRotate = false;
    /// Drawn above the rest of the scene while the show runs.
    bool topLayerWhenAnim = false;
    std::string soundName = "huanyifu";
    bool IsScale = true;
    float scaleStart = 0.01f;
    float scaleEnd = 1.1f;
    /// Alpha from creation until the show.
    float defAlpha = 0;
    bool IsFade = false;
    /// Seconds of the spin and of the pop.
    float time = 1;
    /// Raised at the start of every show.
    sea::SceneEvent showEvent;
    /// Offered to scene data; not used.
    bool AutoParticle = true;

    /// Sets the resting alpha (with pointer blocking).
    void OnCreated() override;
    void Show() override;
};

}  // namespace seaside
