/*
 * Converts a number range to and from JSON, accepting a number, a pair or a min/max object; out is
 * assigned only once the input has been accepted.
 */
#include "platform/fx/MinMaxFloat.h"

namespace sea {

bool FieldTraits<MinMaxFloat>::Read(const json& j, MinMaxFloat& out, RefResolver&, std::string& why) {
    if (j.is_number()) {
        out = MinMaxFloat(j.get<float>());
        return true;
    }
    if (j.is_array()) {
        float f[2] = {0, 0};
        if (!ReadFloats(j, f, 2, 2, why)) {
            why = "expected a number or [min, max]";
            return false;
        }
        // The bounds are kept in the order given, so [5, 1] stores min 5 and max 1.
        out = {f[0], f[1]};
        return true;
    }
    if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max") && j["min"].is_number() &&
        j["max"].is_number()) {
        out = {j["min"].get<float>(), j["max"].get<float>()};
        return true;
    }
    why = "expected a number, [min, max] or {\"min\": a, \"max\": b}";
    return false;
}

json FieldTraits<MinMaxFloat>::Write(const MinMaxFloat& v) {
    // A constant is written as a plain number, which Read turns back into equal bounds.
    if (v.IsConstant()) return v.min;
    return json::array({v.min, v.max});
}

}  // namespace sea
