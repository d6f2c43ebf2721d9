#pragma once
// The float: the local y (and/or x) moves between centre + offset and centre - offset, each leg
// 3 to 5 s by default, linear, forever. The centre is the local position when the float first
// starts, so playing again does not drift; each axis keeps its own leg so Stop() ends both.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class UIMoveAnim : public sea::Component {
  public:
    float OffsetY = 25;
    float startY = 0;
    float endY = 0;
    float OffsetX = 0;
    float startX = 0;
    float endX = 0;
    float timeMin = 3;
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    /// The leg started last.
    sea::TweenRef tweener;

    /// Starts floating.
    void OnFirstFrame() override;
    /// Starts floating about the centre, replacing the running legs.
    void Play();
    /// Ends both legs where they are.
    void Stop();
    /// Vertical leg up to startY, then down, and so on.
    void FlowTop();
    /// Vertical leg down to endY, then up, and so on.
    void FlowDown();
    /// Horizontal leg to startX, then back, and so on.
    void FlowLeft();
    /// Horizontal leg to endX, then back, and so on.
    void FlowRight();

  private:
    void Leg(bool vertical, bool toStart);
    float DrawDuration() const;
    sea::TweenRef tweenY_;
    sea::TweenRef tweenX_;
    bool centred_ = false;
};

}  // namespace seaside
