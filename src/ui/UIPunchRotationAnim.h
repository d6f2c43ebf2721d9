#pragma once
// The wobble: the refusal shake, then again after a pause of 3 to 5 s, until Stop(). Each
// Punch() starts a new chain and ends the old one, so there is never more than one.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class UIPunchRotationAnim : public sea::Component {
  public:
    /// The shake running or waiting.
    sea::TweenRef tweener;
    bool autoStart = true;

    /// Shakes at once from the first frame when autoStart.
    void OnFirstFrame() override;
    /// Completes the current shake, then shakes after `delay` seconds and keeps wobbling.
    void Punch(float delay);
    /// Completes the current shake (the node ends at rest) and wobbles no more.
    void Stop();

  private:
    uint32_t chain_ = 0;  // the chain whose completion may re-arm
    bool stopped_ = false;
};

}  // namespace seaside
