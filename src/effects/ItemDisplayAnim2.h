#pragma once
// The plain show: hidden and untouchable from creation, then there at once, its sound a second
// later. It stays untouchable after the show (for decoration).
#include <string>

#include "effects/ItemDisplayAnimBase.h"

namespace seaside {

class ItemDisplayAnim2 : public ItemDisplayAnimBase {
  public:
    std::string soundName = "huanyifu";
    /// Offered to scene data; not used.
    bool IsRotate = false;
    bool IsScale = true;
    bool IsFade = false;
    float time = 1;
    float scaleValue = 1.1f;
    bool AutoParticle = true;

    /// Hides the node and lets touches through.
    void OnCreated() override;
    void Show() override;
};

}  // namespace seaside
