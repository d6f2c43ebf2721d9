#pragma once
// The endless spin: the local z angle turns by -offsetZ every m_duration seconds, linear.
#include "platform/core/Component.h"

namespace seaside {

class UIRotate : public sea::Component {
  public:
    float m_duration = 0.1f;
    float offsetZ = 30;
    bool AutoStart = true;

    /// Spins from the first frame when AutoStart.
    void OnFirstFrame() override;
    /// Drops the node's placement tweens (not completing them) and spins from the current angle.
    void PlayAnim();
    /// Sets the turn per step and spins again.
    void SetSpeedAndRestart(float offsetZ);
    /// Drops the node's placement tweens.
    void Stop();
};

}  // namespace seaside
