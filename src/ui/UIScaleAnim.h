#pragma once
// The pulse: the node's local scale swings between scaleMin and scaleMax, each leg with its own
// random duration. There is one chain per component: every new leg started from outside replaces
// the running one, so a Play() after the auto start does not leave a second chain behind.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenRef.h"
#include "ui/ViewEase.h"

namespace seaside {

class UIScaleAnim : public sea::Component {
  public:
    sea::Vec3 scaleMin{0.9f, 0.9f, 0.9f};
    sea::Vec3 scaleMax{1.1f, 1.1f, 1.1f};
    float durationMin = 1;
    float durationMax = 1;
    ViewEase ease;
    bool autoStart = true;
    /// The running leg (or the return to rest after Stop()).
    sea::TweenRef tweener;
    /// Offered to scene data; has no effect.
    bool StopWhenTouch = false;
    /// Set by Play(), cleared by Stop().
    bool isPlaying = false;

    /// Starts pulsing on the first frame when autoStart.
    void OnFirstFrame() override;
    /// Starts pulsing (towards scaleMax first), replacing any running leg.
    void Play();
    /// Ends the pulse: the running leg is dropped and the scale eases back to 1.
    void Stop();
    /// One leg towards scaleMax; with isLoop the pulse then goes on towards scaleMin.
    void ToMax(bool isLoop);
    /// One leg towards scaleMin; with isLoop the pulse then goes on towards scaleMax.
    void ToMin(bool isLoop);

  private:
    float DrawDuration() const;
    void StartLeg(bool toMax, bool isLoop);
};

}  // namespace seaside
