/*
 * Computes the easing curves and resolves them by enum value or name. Raw In shapes feed the OutOf
 * and InOutOf templates, and the public functions wrap the results, pinning the ends where
 * rounding could miss 0 or 1. Table lists those public functions in Ease order, and Function, Find
 * and Name all go through it, so a row's position is its identity. Evaluate is the entry that
 * clamps its input; a pointer taken from Function gets t as given.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace sea {

namespace {

// Out and InOut forms are built from the In form, so each family is symmetric by construction:
// Out(t) = 1 - In(1 - t), InOut(t) = In(2t) / 2 below the middle and 1 - In(2 - 2t) / 2 above it.
template <float (*In)(float)>
float OutOf(float t) {
    // For InQuad at t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - In(1.0f - t);
}

template <float (*In)(float)>
float InOutOf(float t) {
    // Both halves meet at 0.5 when In(1) is 1. For InQuad at t = 0.75 the upper half gives 1 -
    // In(0.5) / 2 = 0.875.
    return t < 0.5f ? In(2.0f * t) * 0.5f : 1.0f - In(2.0f - 2.0f * t) * 0.5f;
}

// Curves made of transcendental functions pin their ends, so 0 and 1 map exactly.
inline bool AtEnd(float t, float& out) {
    // out is written only when the result is true, so callers may leave it uninitialized and read
    // it just in that case.
    if (t <= 0.0f) { out = 0.0f; return true; }
    if (t >= 1.0f) { out = 1.0f; return true; }
    return false;
}

// A quarter of a cosine wave: the angle runs from 0 to 90 degrees, so the curve starts flat and is
// steepest at the end.
float InSineRaw(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InQuadRaw(float t) { return t * t; }
float InCubicRaw(float t) { return t * t * t; }
float InQuartRaw(float t) { return t * t * t * t; }
float InQuintRaw(float t) { return t * t * t * t * t; }
// Rescaled so it starts at exactly 0 instead of 2^-10: no jump at the start.
float InExpoRaw(float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; }
// The max keeps the square root's argument from going negative, which would give NaN for t beyond
// 1.
float InCircRaw(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// An exponentially growing swing; the phase (10 + period / 4) makes it land on 1 at t = 1.
float InElasticRaw(float t) { return -InExpoRaw(t) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f)); }
// Same swing with a longer period for the two-sided form.
float InElasticWideRaw(float t) { return -InExpoRaw(t) * std::sin((10.0f * t - 11.125f) * (2.0f * kPi / 4.5f)); }
// Pulls the curve below zero first: InBackRaw is negative until t = kBack / (kBack + 1), about
// 0.63, with a lowest value near -0.1.
constexpr float kBack = 1.70158f;
float InBackRaw(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
// InOutOf halves its In curve, which would halve the dip too. The larger constant takes
// InBackWideRaw down to about -0.2, so the two-sided form still reaches about -0.1.
constexpr float kBackWide = kBack * 1.525f;
float InBackWideRaw(float t) { return t * t * ((kBackWide + 1.0f) * t - kBackWide); }
// Four parabolas that meet at height 1. Since n = d * d, the first reaches 1 at t = 1 / d; the
// others are centred on 1.5 / d, 2.25 / d and 2.625 / d with low points 0.75, 0.9375 and 0.984375.
// Changing one constant alone breaks the joins: at t = 2 / d both neighbours give 0.25 + 0.75 = 1
// and 0.0625 + 0.9375 = 1.
float OutBounceRaw(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
// The bounce is defined in its Out form, so this mirror supplies the In form that InOutOf expects.
float InBounceRaw(float t) { return 1.0f - OutBounceRaw(1.0f - t); }

// Triangle wave through 0, 1, 0, 1, 0, 1 over five half-swings; odd, so it ends on 1.
constexpr float kFlashHalfSwings = 5.0f;
// The period is 2: x = 1 gives 1, x = 2 gives 0 and x = 2.5 gives 0.5.
float Triangle(float x) { return 1.0f - std::fabs(std::fmod(x, 2.0f) - 1.0f); }

}  // namespace

float Easing::Linear(float t) { return t; }

float Easing::InSine(float t) { float r; return AtEnd(t, r) ? r : InSineRaw(t); }
float Easing::OutSine(float t) { float r; return AtEnd(t, r) ? r : OutOf<InSineRaw>(t); }
float Easing::InOutSine(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InSineRaw>(t); }
// Plain powers hit 0 and 1 exactly, so they need no AtEnd. They are therefore not limited outside
// the range either: InQuad(2) is 4, while InSine(2) is 1.
float Easing::InQuad(float t) { return InQuadRaw(t); }
float Easing::OutQuad(float t) { return OutOf<InQuadRaw>(t); }
float Easing::InOutQuad(float t) { return InOutOf<InQuadRaw>(t); }
float Easing::InCubic(float t) { return InCubicRaw(t); }
float Easing::OutCubic(float t) { return OutOf<InCubicRaw>(t); }
float Easing::InOutCubic(float t) { return InOutOf<InCubicRaw>(t); }
float Easing::InQuart(float t) { return InQuartRaw(t); }
float Easing::OutQuart(float t) { return OutOf<InQuartRaw>(t); }
float Easing::InOutQuart(float t) { return InOutOf<InQuartRaw>(t); }
float Easing::InQuint(float t) { return InQuintRaw(t); }
float Easing::OutQuint(float t) { return OutOf<InQuintRaw>(t); }
float Easing::InOutQuint(float t) { return InOutOf<InQuintRaw>(t); }
float Easing::InExpo(float t) { float r; return AtEnd(t, r) ? r : InExpoRaw(t); }
float Easing::OutExpo(float t) { float r; return AtEnd(t, r) ? r : OutOf<InExpoRaw>(t); }
float Easing::InOutExpo(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InExpoRaw>(t); }
float Easing::InCirc(float t) { float r; return AtEnd(t, r) ? r : InCircRaw(t); }
float Easing::OutCirc(float t) { float r; return AtEnd(t, r) ? r : OutOf<InCircRaw>(t); }
float Easing::InOutCirc(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InCircRaw>(t); }
float Easing::InElastic(float t) { float r; return AtEnd(t, r) ? r : InElasticRaw(t); }
float Easing::OutElastic(float t) { float r; return AtEnd(t, r) ? r : OutOf<InElasticRaw>(t); }
float Easing::InOutElastic(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InElasticWideRaw>(t); }
float Easing::InBack(float t) { float r; return AtEnd(t, r) ? r : InBackRaw(t); }
float Easing::OutBack(float t) { float r; return AtEnd(t, r) ? r : OutOf<InBackRaw>(t); }
float Easing::InOutBack(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InBackWideRaw>(t); }
float Easing::InBounce(float t) { float r; return AtEnd(t, r) ? r : InBounceRaw(t); }
float Easing::OutBounce(float t) { float r; return AtEnd(t, r) ? r : OutBounceRaw(t); }
float Easing::InOutBounce(float t) { float r; return AtEnd(t, r) ? r : InOutOf<InBounceRaw>(t); }
float Easing::Flash(float t) { float r; return AtEnd(t, r) ? r : Triangle(kFlashHalfSwings * t); }
// Easing the phase instead of the result changes the pace of the blinks but not their height. At t
// = 0.5 the phase is 5 * 0.25 = 1.25, which gives 0.75.
float Easing::InFlash(float t) { float r; return AtEnd(t, r) ? r : Triangle(kFlashHalfSwings * InQuad(t)); }
float Easing::OutFlash(float t) { float r; return AtEnd(t, r) ? r : Triangle(kFlashHalfSwings * OutQuad(t)); }
float Easing::InOutFlash(float t) { float r; return AtEnd(t, r) ? r : Triangle(kFlashHalfSwings * InOutQuad(t)); }

// Built once, on first use. A new easing needs its enum value and its row at the same position,
// since lookups go from index to row and back.
const std::array<Easing::Entry, Easing::kCount>& Easing::Table() {
    // Indexed by Ease; the static_assert below keeps the two in step.
    static const std::array<Entry, kCount> table{{
        {"Linear", &Linear},
        {"InSine", &InSine}, {"OutSine", &OutSine}, {"InOutSine", &InOutSine},
        {"InQuad", &InQuad}, {"OutQuad", &OutQuad}, {"InOutQuad", &InOutQuad},
        {"InCubic", &InCubic}, {"OutCubic", &OutCubic}, {"InOutCubic", &InOutCubic},
        {"InQuart", &InQuart}, {"OutQuart", &OutQuart}, {"InOutQuart", &InOutQuart},
        {"InQuint", &InQuint}, {"OutQuint", &OutQuint}, {"InOutQuint", &InOutQuint},
        {"InExpo", &InExpo}, {"OutExpo", &OutExpo}, {"InOutExpo", &InOutExpo},
        {"InCirc", &InCirc}, {"OutCirc", &OutCirc}, {"InOutCirc", &InOutCirc},
        {"InElastic", &InElastic}, {"OutElastic", &OutElastic}, {"InOutElastic", &InOutElastic},
        {"InBack", &InBack}, {"OutBack", &OutBack}, {"InOutBack", &InOutBack},
        {"InBounce", &InBounce}, {"OutBounce", &OutBounce}, {"InOutBounce", &InOutBounce},
        {"Flash", &Flash}, {"InFlash", &InFlash}, {"OutFlash", &OutFlash}, {"InOutFlash", &InOutFlash},
    }};
    return table;
}
static_assert(Easing::kCount == 35, "one table row per Ease value");

// An Ease cast from a stored integer can hold any number, so the index is checked before it
// reaches the table.
EaseFunction Easing::Function(Ease ease) {
    int i = int(ease);
    if (i < 0 || i >= kCount) {
        Log::Error("Easing: no easing with index " + std::to_string(i) + "; using Linear");
        // Linear stands in after the error is logged, so the caller can call the result without a
        // null check.
        return &Linear;
    }
    return Table()[size_t(i)].function;
}

float Easing::Evaluate(Ease ease, float t) { return Function(ease)(Clamp01(t)); }

// Compares names exactly, case included, in a linear scan; the row number found is the Ease value.
std::optional<Ease> Easing::Find(std::string_view name) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return Ease(int(i));
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    int i = int(ease);
    // Out of range yields an empty view without logging, unlike Function. Valid names point at
    // string literals and stay usable for the whole run.
    if (i < 0 || i >= kCount) return {};
    return Table()[size_t(i)].name;
}

}  // namespace sea
