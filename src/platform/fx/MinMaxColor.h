#pragma once
// A colour that is either fixed or drawn between two colours each time it is used. Scene
// data writes one colour ("#RRGGBB[AA]" or [r, g, b(, a)]), a pair of colours [c1, c2], or
// {"min": c1, "max": c2}.
#include "platform/core/Math.h"
#include "platform/fx/ParticleRandom.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color c) : min(c), max(c) {}
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}
    constexpr bool operator==(const MinMaxColor&) const = default;

    /// Both colours equal: no random draw is needed.
    constexpr bool IsConstant() const { return min == max; }
    /// The colour for a draw: one random blend between the two; a constant draws nothing.
    Color Sample(ParticleRandom& rng) const {
        return IsConstant() ? min : Color::Lerp(min, max, rng.Value());
    }
};

template <>
struct FieldTraits<MinMaxColor> {
    static bool Read(const json& j, MinMaxColor& out, RefResolver& r, std::string& why);
    static json Write(const MinMaxColor& v);
};

}  // namespace sea
