/*
 * Converts easing curves between JSON and shared keyframe lists. Read collects every key through
 * ReadKey before it touches the output, so a bad key leaves the previous curve in place. Write
 * emits the four-number form, which Read accepts again.
 */
#include "ui/ViewCurve.h"

namespace {

bool ReadKey(const sea::json& k, sea::Keyframe& key, std::string& why) {
    if (k.is_array()) {
        if (k.size() != 2 && k.size() != 4) {
            why = "a key is [time, value] or [time, value, inTangent, outTangent]";
            return false;
        }
        // Tangents missing from a two-number key stay 0: [0.5, 1] becomes time 0.5, value 1, flat
        // on both sides.
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < k.size(); ++i) {
            if (!k[i].is_number()) {
                why = "key values must be numbers";
                return false;
            }
            f[i] = k[i].get<float>();
        }
        key = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (k.is_object()) {
        // Names and types are checked first, so the defaults below stand in only for missing
        // fields: {"time": 1} gets value 0.
        for (auto it = k.begin(); it != k.end(); ++it) {
            const std::string& name = it.key();
            if (name != "time" && name != "value" && name != "inTangent" && name != "outTangent") {
                why = "unknown key field '" + name + "'";
                return false;
            }
            if (!it->is_number()) {
                why = name + ": expected a number";
                return false;
            }
        }
        key.time = k.value("time", 0.0f);
        key.value = k.value("value", 0.0f);
        key.inTangent = k.value("inTangent", 0.0f);
        key.outTangent = k.value("outTangent", 0.0f);
        return true;
    }
    why = "expected a key";
    return false;
}

}  // namespace

bool sea::FieldTraits<seaside::ViewCurve>::Read(const json& j, seaside::ViewCurve& out, RefResolver&,
                                                std::string& why) {
    if (j.is_null()) {
        out.curve.reset();
        return true;
    }
    if (!j.is_array()) {
        why = "expected a list of curve keys";
        return false;
    }
    std::vector<sea::Keyframe> keys(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadKey(j[i], keys[i], why)) {
            // Adds the zero-based index, as in "key 1: key values must be numbers".
            why = "key " + std::to_string(i) + ": " + why;
            return false;
        }
    out.curve = std::make_shared<const sea::AnimationCurve>(std::move(keys));
    return true;
}

sea::json sea::FieldTraits<seaside::ViewCurve>::Write(const seaside::ViewCurve& v) {
    json a = json::array();
    // A null curve is written as [], which reads back as a curve without keys; Usable() is false
    // for both.
    if (!v.curve) return a;
    for (const auto& k : v.curve->Keys())
        a.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return a;
}
