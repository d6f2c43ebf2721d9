#pragma once
// Destroys its node a fixed time after the component's first frame (effects, temporary overlays).
#include "platform/core/Node.h"

namespace seaside {

class DestroyByTime : public sea::Component {
  public:
    /// Seconds of game time between the first frame and the destruction.
    float time = 1.5f;

    /// Schedules DestorySelf after `time`; the call dies with the component.
    void OnFirstFrame() override;
    /// Destroys the node (at the end of the frame).
    void DestorySelf();
};

}  // namespace seaside
