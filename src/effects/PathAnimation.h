#pragma once
// Moves its node through world way-points over a duration; restartable, with a completion event.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class PathAnimation : public sea::Component {
  public:
    /// World points in order; the node starts at the first.
    std::vector<sea::Vec3> wayPoints;
    /// Seconds for the whole path.
    float duration = 1;
    /// A smooth curve through the points instead of straight segments.
    bool curved = false;
    /// Starts on the first frame.
    bool autoPlay = false;
    /// Raises onComplete at the end of each run.
    bool raiseComplete = true;
    /// Raised when a run reaches the last point (with raiseComplete).
    sea::SceneEvent onComplete;

    /// Starts when autoPlay is set.
    void OnFirstFrame() override;
    /// Runs the path again from its first point; a running one is dropped.
    void Restart();
    /// Whether a run is under way.
    bool IsPlaying() const { return tween_.IsPlaying(); }

  private:
    sea::TweenRef tween_;
};

}  // namespace seaside
