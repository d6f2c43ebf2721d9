/*
 * Turns one frame step, fixed or clamped from a measurement, into both clocks; at time scale 0
 * game time stands still while real time runs on.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace sea {

void Clock::Advance(float measuredSeconds) {
    float raw = fixedStep_ > 0 ? fixedStep_ : std::clamp(measuredSeconds, 0.0f, maxDelta_);
    unscaledDelta_ = raw;
    delta_ = raw * timeScale_;
    realTime_ += raw;
    time_ += delta_;
    ++frame_;
}

void Clock::Reset() {
    time_ = realTime_ = 0;
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    frame_ = 0;
}

}  // namespace sea
