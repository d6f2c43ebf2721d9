#pragma once
// A cloud drifting across the screen at a constant speed, edge to edge beyond its own width,
// jumping back to the other side after each crossing.
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class Cloud2DMoveAnim : public sea::Component {
  public:
    /// Seconds of a full crossing, drawn anew for each one.
    float durationMin = 15;
    float durationMax = 15;
    /// Starts drifting on the first frame.
    bool AutoStart = true;
    /// Drifts towards the right edge; otherwise towards the left.
    bool Left2Right = true;
    /// Just outside the left and right screen edges, at the cloud's height (set on the first frame).
    sea::Vec3 leftPos{};
    sea::Vec3 rightPos{};
    /// The crossing running now.
    sea::TweenRef tweener;

    /// Computes both ends and starts when AutoStart is set.
    void OnFirstFrame() override;
    /// Ends the running crossing without its arrival step and starts one from where the cloud is.
    void Play();

  private:
    void Arrive(float resetX);
};

}  // namespace seaside
