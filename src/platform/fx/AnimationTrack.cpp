/*
 * Reads, samples and writes one keyframe track. Read checks the JSON and builds the track in a
 * local, so a failed read leaves the caller's track as it was. SetKeys puts the keys in time
 * order, which the binary search in KeyAt depends on. Sample then starts from the key KeyAt picks
 * and either copies it or blends it towards the next one.
 */
#include "platform/fx/AnimationTrack.h"

#include <algorithm>

namespace sea {

void AnimationTrack::SetKeys(std::vector<AnimationKey> keys) {
    keys_ = std::move(keys);
    // The stable sort keeps keys of equal time in their given order. KeyAt picks the last of them,
    // so two keys at time 1 make the value blend towards the first and then jump to the second.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

// Sprite and active keys have nothing in between to blend, so they hold whatever the interpolation
// says.
bool AnimationTrack::Stepped() const {
    return interpolation == KeyInterpolation::Step || property == AnimatedProperty::Sprite ||
           property == AnimatedProperty::Active;
}

int AnimationTrack::KeyAt(float t) const {
    if (keys_.empty()) return -1;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const AnimationKey& k) { return v < k.time; });
    // The search finds the first key later than t, and the one before it is in force. With keys at
    // 0, 0.5 and 1, t = 0.5 finds index 2 and gives 1. A time before the first key gives 0.
    return it == keys_.begin() ? 0 : int(it - keys_.begin()) - 1;
}

bool AnimationTrack::Sample(float t, float out[4]) const {
    const int i = KeyAt(t);
    // Without keys `out` is left unwritten, so the caller must check the result before using it.
    if (i < 0) return false;
    const AnimationKey& a = keys_[size_t(i)];
    const bool last = size_t(i) + 1 >= keys_.size();
    // The last test covers times before the first key, where KeyAt still gives key 0 and blending
    // must not start yet.
    if (Stepped() || last || t <= a.time) {
        std::copy(a.value, a.value + 4, out);
        return true;
    }
    const AnimationKey& b = keys_[size_t(i) + 1];
    const float span = b.time - a.time;
    float f = span > 0 ? Clamp01((t - a.time) / span) : 1.0f;
    // Eases in and out: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay where they are.
    if (interpolation == KeyInterpolation::Smooth) f = f * f * (3 - 2 * f);
    for (int k = 0; k < 4; ++k) out[k] = Lerp(a.value[k], b.value[k], f);
    return true;
}

namespace {
// Reads one key's value for the property; `components` is set by the first key and checked after.
bool ReadValue(const json& v, AnimatedProperty prop, AnimationKey& key, int& components, RefResolver& r,
               std::string& why) {
    int got = 0;
    switch (prop) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            // A lone number fills only value[0] and counts as one component, so code that applies
            // the scale needs `components` to know that the other slots were not given.
            if (prop == AnimatedProperty::Scale && v.is_number()) {
                key.value[0] = v.get<float>();
                got = 1;
                break;
            }
            if (!ReadFloats(v, key.value, 2, 3, why)) return false;
            got = int(v.size());
            break;
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
            if (!v.is_number()) {
                why = "expected a number";
                return false;
            }
            key.value[0] = v.get<float>();
            got = 1;
            break;
        case AnimatedProperty::Color: {
            Color c;
            if (!FieldTraits<Color>::Read(v, c, r, why)) return false;
            key.value[0] = c.r;
            key.value[1] = c.g;
            key.value[2] = c.b;
            key.value[3] = c.a;
            got = 4;
            break;
        }
        case AnimatedProperty::Sprite:
            if (!v.is_string() || v.get<std::string>().empty()) {
                why = "expected a picture path";
                return false;
            }
            if (!FieldTraits<SpriteRef>::Read(v, key.sprite, r, why)) return false;
            // Sprite keys carry no numbers, so their track ends up with 0 components.
            got = 0;
            break;
        case AnimatedProperty::Active:
            if (!v.is_boolean()) {
                why = "expected true or false";
                return false;
            }
            key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
            got = 1;
            break;
    }
    // A count below 0 means that no key has been read yet, so the first key sets it. A position
    // track that opens with [0, 0] expects 2 numbers, and a later [0, 5, 0] fails with 3. Sample
    // blends slot by slot, which needs matching keys.
    if (components < 0) components = got;
    if (got != components) {
        why = "every key of a track needs the same number of values (" + std::to_string(components) + ")";
        return false;
    }
    return true;
}

bool ReadKey(const json& k, AnimatedProperty prop, AnimationKey& key, int& components, RefResolver& r,
             std::string& why) {
    const json* time = nullptr;
    const json* value = nullptr;
    // Both forms must have exactly two entries, so a key object with an extra field is refused.
    if (k.is_array() && k.size() == 2) {
        time = &k[0];
        value = &k[1];
    } else if (k.is_object() && k.size() == 2 && k.contains("time") && k.contains("value")) {
        time = &k["time"];
        value = &k["value"];
    } else {
        why = "expected [time, value] or {\"time\": t, \"value\": v}";
        return false;
    }
    if (!time->is_number() || time->get<float>() < 0) {
        why = "expected a time of 0 or more";
        return false;
    }
    key.time = time->get<float>();
    return ReadValue(*value, prop, key, components, r, why);
}
}  // namespace

bool FieldTraits<AnimationTrack>::Read(const json& j, AnimationTrack& out, RefResolver& r, std::string& why) {
    if (!j.is_object()) {
        why = "expected a track {\"property\": ..., \"keys\": [...]}";
        return false;
    }
    // Unknown names fail the read, so a misspelt "interpolation" is reported instead of silently
    // leaving the default, Linear.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "property" && it.key() != "path" && it.key() != "interpolation" &&
            it.key() != "keys") {
            why = "unknown field '" + it.key() + "'";
            return false;
        }
    AnimationTrack t;
    if (!j.contains("property") || !FieldTraits<AnimatedProperty>::Read(j["property"], t.property, r, why)) {
        why = "property: " + (j.contains("property") ? why : std::string("missing"));
        return false;
    }
    if (j.contains("path") && !FieldTraits<std::string>::Read(j["path"], t.path, r, why)) {
        why = "path: " + why;
        return false;
    }
    if (j.contains("interpolation") &&
        !FieldTraits<KeyInterpolation>::Read(j["interpolation"], t.interpolation, r, why)) {
        why = "interpolation: " + why;
        return false;
    }
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        why = "keys: expected a list of at least one key";
        return false;
    }
    std::vector<AnimationKey> keys;
    int components = -1;
    for (size_t i = 0; i < j["keys"].size(); ++i) {
        AnimationKey key;
        if (!ReadKey(j["keys"][i], t.property, key, components, r, why)) {
            // Each level puts its place in front of the message, giving for example "keys: item 2:
            // expected a number".
            why = "keys: item " + std::to_string(i) + ": " + why;
            return false;
        }
        keys.push_back(std::move(key));
    }
    t.components = components;
    // Sorting waits until all keys are read, so item numbers in errors match the list as written.
    t.SetKeys(std::move(keys));
    out = std::move(t);
    return true;
}

json FieldTraits<AnimationTrack>::Write(const AnimationTrack& v) {
    json keys = json::array();
    for (auto& k : v.Keys()) {
        json value;
        // Sprite and active are settled by property before the component count is looked at, since
        // a sprite has no numbers and an active key's single number must go back to true or false.
        if (v.property == AnimatedProperty::Sprite)
            value = FieldTraits<SpriteRef>::Write(k.sprite);
        else if (v.property == AnimatedProperty::Active)
            value = k.value[0] > 0.5f;
        else if (v.components == 1)
            value = k.value[0];
        else
            value = json(std::vector<float>(k.value, k.value + v.components));
        // Keys are written as [time, value] pairs in time order, so a track read with the object
        // form or unsorted keys comes out in a different but equivalent shape.
        keys.push_back(json::array({k.time, value}));
    }
    return json{{"property", FieldTraits<AnimatedProperty>::Write(v.property)},
                {"path", v.path},
                {"interpolation", FieldTraits<KeyInterpolation>::Write(v.interpolation)},
                {"keys", keys}};
}

}  // namespace sea
