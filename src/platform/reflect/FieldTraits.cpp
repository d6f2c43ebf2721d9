/*
 * Turns JSON lists and colour texts into floats and colours, returning false with a reason in
 * `why` on bad input. The colour reader parses hex text itself and hands any other value to
 * ReadFloats, which checks the list's length and its numbers. A colour is assigned only once its
 * whole input has passed.
 */
#include "platform/reflect/FieldTraits.h"

namespace sea {

bool ReadFloats(const json& j, float* out, int min, int max, std::string& why) {
    if (!j.is_array() || int(j.size()) < min || int(j.size()) > max) {
        why = min == max ? "expected a list of " + std::to_string(min) + " numbers"
                         : "expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers";
        return false;
    }
    // Slots beyond a short list keep the caller's values, which is how a colour's alpha stays 1. A
    // failure leaves earlier slots overwritten, so pass a local buffer.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!ReadFiniteNumber(j[i], out[i], why)) {
            why = "item " + std::to_string(i) + ": " + why;
            return false;
        }
    }
    return true;
}

bool FieldTraits<Color>::Read(const json& j, Color& c, RefResolver&, std::string& why) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                unsigned long v = 0;
                try {
                    size_t used = 0;
                    v = std::stoul(s.substr(1), &used, 16);
                    // stoul stops quietly at the first non-hex character: "#12345G" gives used 5
                    // of 6.
                    if (used != s.size() - 1) throw std::invalid_argument("hex");
                } catch (...) {
                    why = "bad colour '" + s + "'";
                    return false;
                }
                // Without alpha the colour is opaque: 0x102030 becomes 0x102030ff.
                if (s.size() == 7) v = (v << 8) | 0xff;
                c = Color::Hex(uint32_t(v));
                return true;
            }
        }
        why = "bad colour '" + s + "' (use #RRGGBB or #RRGGBBAA)";
        return false;
    }
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, f, 3, 4, why)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace sea
