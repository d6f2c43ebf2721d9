/*
 * Converts a colour range to and from JSON, accepting one colour, a pair or a min/max object. The
 * single form is tested first, because a colour may itself be an array.
 */
#include "platform/fx/MinMaxColor.h"

namespace sea {

namespace {
// A colour of its own, as opposed to a list of two colours.
bool IsSingleColour(const json& j) {
    // The first element decides: [1, 0, 0] is one colour, while [[1, 0, 0], [0, 0, 1]] and a list
    // of two strings are pairs.
    return j.is_string() || (j.is_array() && !j.empty() && j[0].is_number());
}
}  // namespace

bool FieldTraits<MinMaxColor>::Read(const json& j, MinMaxColor& out, RefResolver& r, std::string& why) {
    Color a, b;
    if (IsSingleColour(j)) {
        if (!FieldTraits<Color>::Read(j, a, r, why)) return false;
        out = MinMaxColor(a);
        return true;
    }
    const json* lo = nullptr;
    const json* hi = nullptr;
    if (j.is_array() && j.size() == 2) {
        lo = &j[0];
        hi = &j[1];
    } else if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max")) {
        lo = &j["min"];
        hi = &j["max"];
    } else {
        why = "expected a colour, a pair of colours or {\"min\": colour, \"max\": colour}";
        return false;
    }
    // Both ends are read into locals first, so a bad second colour leaves out unchanged.
    if (!FieldTraits<Color>::Read(*lo, a, r, why) || !FieldTraits<Color>::Read(*hi, b, r, why)) return false;
    out = {a, b};
    return true;
}

json FieldTraits<MinMaxColor>::Write(const MinMaxColor& v) {
    // Equal ends collapse to one colour, which Read expands again.
    if (v.IsConstant()) return FieldTraits<Color>::Write(v.min);
    return json::array({FieldTraits<Color>::Write(v.min), FieldTraits<Color>::Write(v.max)});
}

}  // namespace sea
