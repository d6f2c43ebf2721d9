#pragma once
// A factor over a 0..1 span (a particle's life), as a keyframed curve. Empty means 1
// throughout. Scene data writes a number (a constant) or keys [[t, v], [t, v, in, out], ...];
// keys without tangents get the slopes of their neighbouring segments, so a plain list of
// points reads as straight lines between them.
#include "platform/reflect/FieldTraits.h"
#include "platform/tween/AnimationCurve.h"

namespace sea {

class ParticleCurve {
  public:
    ParticleCurve() = default;
    explicit ParticleCurve(AnimationCurve curve) : curve_(std::move(curve)) {}
    /// Straight lines through the points (time, value).
    static ParticleCurve Through(std::vector<std::pair<float, float>> points);

    /// The factor at t; 1 for an empty curve.
    float Evaluate(float t) const { return curve_.Empty() ? 1.0f : curve_.Evaluate(t); }
    /// No keys (1 everywhere).
    bool Empty() const { return curve_.Empty(); }
    /// The underlying keyframed curve.
    const AnimationCurve& Curve() const { return curve_; }
    /// Same keys and tangents.
    bool operator==(const ParticleCurve& o) const;

  private:
    AnimationCurve curve_;
};

template <>
struct FieldTraits<ParticleCurve> {
    static bool Read(const json& j, ParticleCurve& out, RefResolver& r, std::string& why);
    static json Write(const ParticleCurve& v);
};

}  // namespace sea
