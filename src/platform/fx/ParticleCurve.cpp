/*
 * Turns points or scene data into keyframed curves and back. Through and Read collect raw keys for
 * Build, which sorts them and fills in missing tangents; a bare number skips Build and becomes one
 * flat key. Write puts out all four numbers per key, so tangents worked out at load come back as
 * explicit ones.
 */
#include "platform/fx/ParticleCurve.h"

#include <algorithm>
#include <cmath>

namespace sea {

namespace {
struct RawKey {
    Keyframe key;
    bool hasTangents = false;
};

// Keys without their own tangents take the slopes of the segments on either side.
AnimationCurve Build(std::vector<RawKey> raw) {
    // Stable, so keys sharing a time keep the order they were given in; the slopes below need
    // neighbours in time order.
    std::stable_sort(raw.begin(), raw.end(), [](auto& a, auto& b) { return a.key.time < b.key.time; });
    auto slope = [&](size_t a, size_t b) {
        const float dt = raw[b].key.time - raw[a].key.time;
        // Keys (0, 1) and (0.5, 0) give -1 / 0.5 = -2; two keys at one time give 0 instead of a
        // division by zero.
        return dt > 0 ? (raw[b].key.value - raw[a].key.value) / dt : 0.0f;
    };
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < raw.size(); ++i) {
        Keyframe k = raw[i].key;
        if (!raw[i].hasTangents) {
            k.inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
            k.outTangent = i + 1 < raw.size() ? slope(i, i + 1) : 0.0f;
        }
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}
}  // namespace

ParticleCurve ParticleCurve::Through(std::vector<std::pair<float, float>> points) {
    std::vector<RawKey> raw;
    for (auto& [t, v] : points) raw.push_back({{t, v, 0, 0}, false});
    return ParticleCurve(Build(std::move(raw)));
}

bool ParticleCurve::operator==(const ParticleCurve& o) const {
    auto& a = curve_.Keys();
    auto& b = o.curve_.Keys();
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Keyframe& x, const Keyframe& y) {
        return x.time == y.time && x.value == y.value && x.inTangent == y.inTangent &&
               x.outTangent == y.outTangent;
    });
}

bool FieldTraits<ParticleCurve>::Read(const json& j, ParticleCurve& out, RefResolver&, std::string& why) {
    if (j.is_number()) {
        out = ParticleCurve(AnimationCurve({{0, j.get<float>(), 0, 0}}));
        return true;
    }
    if (!j.is_array()) {
        why = "expected a number or a list of keys [t, v] / [t, v, inTangent, outTangent]";
        return false;
    }
    std::vector<RawKey> raw;
    for (size_t i = 0; i < j.size(); ++i) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadFloats(j[i], f, 2, 4, why) || j[i].size() == 3) {
            why = "key " + std::to_string(i) + ": expected [t, v] or [t, v, inTangent, outTangent]";
            return false;
        }
        // A NaN time would break the ordering that the sort in Build depends on.
        if (!std::isfinite(f[0]) || !std::isfinite(f[1])) {
            why = "key " + std::to_string(i) + ": not a finite number";
            return false;
        }
        raw.push_back({{f[0], f[1], f[2], f[3]}, j[i].size() == 4});
    }
    // Reached only when every key passed, so a failed read leaves out unchanged.
    out = ParticleCurve(Build(std::move(raw)));
    return true;
}

json FieldTraits<ParticleCurve>::Write(const ParticleCurve& v) {
    json a = json::array();
    for (auto& k : v.Curve().Keys()) a.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return a;
}

}  // namespace sea
