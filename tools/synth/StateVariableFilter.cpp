/*
 * Passes samples through a two-integrator filter and returns its lowpass, highpass or bandpass
 * output. Coefficients are recomputed from the cutoff on each call, while ic1_ and ic2_ carry the
 * signal's history, so samples must come in order and each signal needs its own object.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dsp.h"

namespace sea::synth {

float StateVariableFilter::Process(float in, float cutoff) {
    // The tangent below shoots up near half the sample rate, so the cutoff stops short of it.
    const float fc = std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
    const float g = float(std::tan(std::numbers::pi * fc / kSampleRate));
    const float a1 = 1.0f / (1.0f + g * (g + k_));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (type_) {
        case FilterType::Lowpass:
            return v2;
        case FilterType::Highpass:
            return in - k_ * v1 - v2;
        case FilterType::Bandpass:
            return v1;
        case FilterType::None:
            break;
    }
    return in;
}

}  // namespace sea::synth
