/*
 * Keeps colour keys and alpha keys as two separate time-sorted lists and blends each on its own.
 * The constructor sorts, and Evaluate relies on that order when Segment looks up the pair of keys
 * around a time. Reading from JSON checks each key, collects both lists and builds the gradient
 * through that same constructor, so loaded data is sorted too. Writing emits the sorted lists in
 * the shape the reader accepts.
 */
#include "platform/fx/ColorGradient.h"

#include <algorithm>

namespace sea {

ColorGradient::ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    // Stable, so keys that share a time keep the order they were given in. That order matters:
    // with red then blue at 0.5 between outer keys, the blend runs towards red before 0.5 and
    // starts from blue at 0.5.
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
// Index of the first key after t, and the blend from the key before it.
template <class K>
bool Segment(const std::vector<K>& keys, float t, size_t& hi, float& f) {
    // Needs a non-empty, sorted list. False means no blend: the caller takes keys[hi] as it is,
    // and f is left alone.
    if (t <= keys.front().time) {
        hi = 0;
        return false;
    }
    if (t >= keys.back().time) {
        hi = keys.size() - 1;
        return false;
    }
    // Here t lies strictly between the first and last times, so there are at least two keys and
    // the last one stops the loop before the end of the list.
    hi = 1;
    while (keys[hi].time <= t) ++hi;
    const float span = keys[hi].time - keys[hi - 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
    f = span > 0 ? (t - keys[hi - 1].time) / span : 1.0f;
    return true;
}
}  // namespace

Color ColorGradient::Evaluate(float t) const {
    t = Clamp01(t);
    // An empty list leaves its own channels at white or opaque, so a gradient with only alpha keys
    // fades plain white.
    Color out = Color::White();
    if (!colors_.empty()) {
        size_t hi = 0;
        float f = 0;
        const Color c = Segment(colors_, t, hi, f) ? Color::Lerp(colors_[hi - 1].color, colors_[hi].color, f)
                                                   : colors_[hi].color;
        out.r = c.r;
        out.g = c.g;
        out.b = c.b;
    }
    if (!alphas_.empty()) {
        size_t hi = 0;
        float f = 0;
        out.a = Segment(alphas_, t, hi, f) ? Lerp(alphas_[hi - 1].alpha, alphas_[hi].alpha, f)
                                           : alphas_[hi].alpha;
    }
    return out;
}

bool ColorGradient::operator==(const ColorGradient& o) const {
    // The four-iterator form also compares lengths, so a list that is merely a prefix of the other
    // is not equal.
    auto sameColors = std::equal(colors_.begin(), colors_.end(), o.colors_.begin(), o.colors_.end(),
                                 [](auto& a, auto& b) { return a.time == b.time && a.color == b.color; });
    auto sameAlphas = std::equal(alphas_.begin(), alphas_.end(), o.alphas_.begin(), o.alphas_.end(),
                                 [](auto& a, auto& b) { return a.time == b.time && a.alpha == b.alpha; });
    return sameColors && sameAlphas;
}

namespace {
bool ReadKeyTime(const json& key, float& time, std::string& why) {
    // Checking for exactly two elements here is what lets the caller use key[1] without another
    // test.
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
        why = "expected [time, value]";
        return false;
    }
    time = key[0].get<float>();
    if (time < 0 || time > 1) {
        why = "key time " + std::to_string(time) + " is outside 0..1";
        return false;
    }
    return true;
}
}  // namespace

bool FieldTraits<ColorGradient>::Read(const json& j, ColorGradient& out, RefResolver& r, std::string& why) {
    if (!j.is_object()) {
        why = "expected {\"colors\": [[t, colour], ...], \"alphas\": [[t, alpha], ...]}";
        return false;
    }
    // Keys are gathered in locals and out is assigned only at the end, so a failed read leaves it
    // unchanged. A missing list is accepted and stays empty.
    std::vector<ColorGradient::ColorKey> colors;
    std::vector<ColorGradient::AlphaKey> alphas;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const bool isColors = it.key() == "colors";
        if (!isColors && it.key() != "alphas") {
            why = "unknown field '" + it.key() + "'";
            return false;
        }
        if (!it->is_array()) {
            why = it.key() + ": expected a list of keys";
            return false;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const json& key = (*it)[i];
            float time = 0;
            bool ok = ReadKeyTime(key, time, why);
            if (ok && isColors) {
                Color c;
                ok = FieldTraits<Color>::Read(key[1], c, r, why);
                if (ok) colors.push_back({time, c});
            } else if (ok) {
                ok = key[1].is_number();
                if (ok)
                    alphas.push_back({time, key[1].get<float>()});
                else
                    why = "expected a number for the alpha";
            }
            if (!ok) {
                // Puts the place in front of the inner reason, as in "alphas key 2: key time
                // 1.500000 is outside 0..1".
                why = it.key() + " key " + std::to_string(i) + ": " + why;
                return false;
            }
        }
    }
    out = ColorGradient(std::move(colors), std::move(alphas));
    return true;
}

json FieldTraits<ColorGradient>::Write(const ColorGradient& v) {
    // Started as arrays so that an empty list is written as [] and not null, which Read would
    // reject.
    json colors = json::array(), alphas = json::array();
    for (auto& k : v.ColorKeys()) colors.push_back(json::array({k.time, FieldTraits<Color>::Write(k.color)}));
    for (auto& k : v.AlphaKeys()) alphas.push_back(json::array({k.time, k.alpha}));
    return json{{"colors", colors}, {"alphas", alphas}};
}

}  // namespace sea
