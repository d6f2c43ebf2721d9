#pragma once
// A step that waits delayTime seconds of game time, then advances.
#include "ui/UIInteractiveItem.h"

namespace seaside {

class DelayOneTime : public UIInteractiveItem {
  public:
    float delayTime = 1.0f;

    /// Starts the wait.
    void Play() override;
    /// Disabling drops a pending wait, so a restarted run is not advanced by an old one.
    void SetEnable(bool value) override;

  private:
    int generation_ = 0;
};

}  // namespace seaside
