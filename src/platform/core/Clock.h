#pragma once
// Game time (scaled by the time scale) and real time. Headless and test runs use a fixed
// step and never sleep; windowed runs measure the frame and clamp it.

namespace sea {

class Clock {
public:
    /// Scaled game time since start, in seconds.
    double Time() const { return time_; }
    float DeltaTime() const { return delta_; }
    double RealTime() const { return realTime_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long FrameCount() const { return frame_; }
    bool FixedStep() const { return fixedStep_ > 0; }
    float FixedStepSeconds() const { return fixedStep_; }
    /// 0 switches to measured time.
    void SetFixedStep(float seconds) { fixedStep_ = seconds; }
    /// Longest frame a measured clock passes on (a stall does not become a huge jump).
    void SetMaxDelta(float seconds) { maxDelta_ = seconds; }

    /// Advances by one frame of `measuredSeconds` (ignored with a fixed step).
    void Advance(float measuredSeconds);
    void Reset();

private:
    double time_ = 0, realTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float timeScale_ = 1;
    float fixedStep_ = 1.0f / 60.0f;
    float maxDelta_ = 1.0f / 3.0f;
    long frame_ = 0;
};

}  // namespace sea
