#pragma once
// An object that keeps turning towards a new random orientation every few seconds.
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace seaside {

class PL_RandomRotate : public sea::Component {
  public:
    /// The orientation it turns towards.
    sea::Quat rotTarget{};
    /// Seconds between two picks.
    float rotateEverySecond = 1;

    /// Picks the first target and repeats the pick every rotateEverySecond.
    void OnFirstFrame() override;
    /// Turns from the current rotation towards rotTarget by the frame's duration as the factor.
    void OnTick() override;
    /// Picks a uniformly random orientation as rotTarget.
    void randomRot();
};

}  // namespace seaside
