#pragma once
// A number that is either a constant or drawn uniformly between two bounds each time it is
// used (a particle's lifetime, speed, size ...). Scene data writes a number, [min, max] or
// {"min": a, "max": b}.
#include "platform/fx/ParticleRandom.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float value) : min(value), max(value) {}
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    constexpr bool operator==(const MinMaxFloat&) const = default;

    /// Both bounds equal: no random draw is needed.
    constexpr bool IsConstant() const { return min == max; }
    /// The value for a draw; a constant consumes no random number.
    float Sample(ParticleRandom& rng) const { return IsConstant() ? min : rng.Range(min, max); }
};

template <>
struct FieldTraits<MinMaxFloat> {
    static bool Read(const json& j, MinMaxFloat& out, RefResolver&, std::string& why);
    static json Write(const MinMaxFloat& v);
};

}  // namespace sea
