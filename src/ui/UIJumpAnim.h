#pragma once
// The hop: endless jumps in place, 15 units high, each over a random duration. The rest
// position is taken at the first Play() after a stop and restored by Stop(), so the node never
// stays in mid-air and repeated Play() does not raise it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class UIJumpAnim : public sea::Component {
  public:
    float durationMin = 1;
    float durationMax = 1;
    bool autoStart = true;
    /// The running jump.
    sea::TweenRef tweener;

    /// Hops from the first frame when autoStart.
    void OnFirstFrame() override;
    /// Drops the running jump and hops from the rest position; hops again when it lands.
    void Play();
    /// Drops the running jump and puts the node back at rest.
    void Stop();

  private:
    sea::Vec3 rest_{};
    bool hasRest_ = false;
};

}  // namespace seaside
