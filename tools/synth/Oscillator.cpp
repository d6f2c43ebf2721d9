#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dsp.h"

namespace sea::synth {

namespace {
// Smooths the jump of a saw or square edge over one sample each side (polyBLEP), so high
// notes do not alias into harsh tones at this low sample rate.
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Oscillator::Next(float freq) {
    const double dt = std::clamp(double(freq) / kSampleRate, 0.0, 0.5);
    const double p = phase_;
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    constexpr double tau = 2.0 * std::numbers::pi;
    switch (layer_.wave) {
        case Wave::Sine: {
            double sum = 0.0, norm = 0.0;
            for (size_t k = 0; k < layer_.harmonics.size(); ++k) {
                if (double(k + 1) * dt >= 0.5) break;  // partials above the Nyquist limit are dropped
                sum += layer_.harmonics[k] * std::sin(tau * double(k + 1) * p);
                norm += std::abs(layer_.harmonics[k]);
            }
            return norm > 0.0 ? float(sum / norm) : 0.0f;
        }
        case Wave::Square: {
            const double duty = layer_.duty;
            double v = p < duty ? 1.0 : -1.0;
            v += Blep(p, dt);
            double q = p - duty;
            if (q < 0.0) q += 1.0;
            v -= Blep(q, dt);
            return float(v);
        }
        case Wave::Triangle:
            return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Saw:
            return float(2.0 * p - 1.0 - Blep(p, dt));
        case Wave::Noise:
            return noise_.Signed();
        case Wave::Brown:
            brown_ = std::clamp(brown_ * 0.995f + noise_.Signed() * 0.06f, -1.0f, 1.0f);
            return brown_;
        case Wave::Crackle:
            // Sparse random pops, each a short decaying impulse of random size and sign.
            if (noise_.Unit() < layer_.density / float(kSampleRate)) {
                const float size = 0.3f + 0.7f * noise_.Unit();
                crackle_ = noise_.Next() & 1u ? size : -size;
            } else {
                crackle_ *= -0.55f;
            }
            return crackle_;
    }
    return 0.0f;
}

}  // namespace sea::synth
