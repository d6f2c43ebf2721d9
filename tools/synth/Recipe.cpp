/*
 * Turns a JSON document into a Recipe, checking keys, types and ranges on the way. ParseRecipe
 * first gathers the clip objects into one list, with variants already merged, and then hands each
 * to ParseClip, which passes each layer and the clip's tempo on to ParseLayer. The small readers
 * at the top fetch one key each and fall back to a default when it is absent. A failed check
 * throws through Fail, and the `where` text grows on the way down, as in
 * "stem.clips[0].layers[2].env".
 */
#include "Recipe.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace sea::synth {

namespace {

using nlohmann::json;

// Being [[noreturn]] lets a function such as ParseWave end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& why) {
    throw RecipeError(where + ": " + why);
}

// Refuses keys outside `allowed`, so a typo never falls back silently to a default.
void OnlyKeys(const json& obj, const std::string& where, std::initializer_list<const char*> allowed) {
    // Must come before the loop: items() on a list yields its indexes as keys, and the error would
    // then complain of an unknown key "0".
    if (!obj.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : obj.items())
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            Fail(where, "unknown key \"" + key + "\"");
}

// The limits are inclusive and apply only to a value that is present; `fallback` is returned
// unchecked. ParseClip relies on this to get -1 for a missing length although its lower limit is
// 0.01.
float Number(const json& obj, const char* key, float fallback, const std::string& where, float lo, float hi) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    const float f = v.get<float>();
    // Written as a negated "in range" test so that a NaN, which fails both comparisons, is refused
    // as well.
    if (!(f >= lo && f <= hi))
        Fail(where,
             std::string("\"") + key + "\" must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return f;
}

std::string Text(const json& obj, const char* key, const std::string& fallback, const std::string& where) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return obj[key].get<std::string>();
}

bool Flag(const json& obj, const char* key, bool fallback, const std::string& where) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
    return obj[key].get<bool>();
}

// Accepts a list of all four values or an object that may leave some out; keys left out keep the
// defaults of Envelope.
Envelope ParseEnvelope(const json& v, const std::string& where) {
    Envelope e;
    if (v.is_array()) {
        if (v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); }))
            Fail(where, "an envelope list is [attack, decay, sustain, release]");
        e = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    } else {
        OnlyKeys(v, where, {"a", "d", "s", "r"});
        e = {Number(v, "a", e.attack, where, 0, 30), Number(v, "d", e.decay, where, 0, 30),
             Number(v, "s", e.sustain, where, 0, 1), Number(v, "r", e.release, where, 0, 30)};
    }
    // Needed for the list form, whose values are copied without going through Number.
    if (e.attack < 0 || e.decay < 0 || e.release < 0 || e.sustain < 0 || e.sustain > 1)
        Fail(where, "envelope times must be >= 0 and the sustain level 0..1");
    return e;
}

// The match is exact, so "Sine" with a capital is refused.
Wave ParseWave(const std::string& name, const std::string& where) {
    static const std::pair<const char*, Wave> waves[] = {
        {"sine", Wave::Sine},   {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"brown", Wave::Brown},   {"crackle", Wave::Crackle}};
    for (const auto& [n, w] : waves)
        if (name == n) return w;
    Fail(where, "unknown wave \"" + name + "\" (sine, square, triangle, saw, noise, brown, crackle)");
}

Filter ParseFilter(const json& v, const std::string& where) {
    OnlyKeys(v, where, {"type", "cutoff", "cutoff_end", "q"});
    Filter f;
    // A filter object without a type is a lowpass. FilterType::None is left only on layers that
    // have no "filter" key.
    const std::string type = Text(v, "type", "lowpass", where);
    if (type == "lowpass")
        f.type = FilterType::Lowpass;
    else if (type == "highpass")
        f.type = FilterType::Highpass;
    else if (type == "bandpass")
        f.type = FilterType::Bandpass;
    else
        Fail(where, "unknown filter \"" + type + "\" (lowpass, highpass, bandpass)");
    f.cutoff = Number(v, "cutoff", f.cutoff, where, 10, 10000);
    // Falls back to the cutoff just read, not to the struct's default, so "cutoff": 800 alone
    // stays at 800 instead of gliding to 1000. The cutoff therefore has to be read first.
    f.cutoffEnd = Number(v, "cutoff_end", f.cutoff, where, 10, 10000);
    f.q = Number(v, "q", f.q, where, 0.1f, 20);
    return f;
}

// An absent key leaves `rate` and `depth` as they were, which for a new Layer means off. An empty
// object switches the effect on at 5 Hz with depth 0.1.
void ParseWobble(const json& obj, const char* key, float& rate, float& depth, const std::string& where) {
    if (!obj.contains(key)) return;
    const std::string at = where + "." + key;
    OnlyKeys(obj[key], at, {"rate", "depth"});
    rate = Number(obj[key], "rate", 5, at, 0, 200);
    depth = Number(obj[key], "depth", 0.1f, at, 0, 1);
}

Layer ParseLayer(const json& v, const std::string& where, float bpm) {
    OnlyKeys(v, where, {"wave",      "freq",   "freq_end", "sweep",   "start",   "start_beat", "length",
                        "gain",      "env",    "duty",     "vibrato", "tremolo", "detune",     "density",
                        "harmonics", "filter", "notes",    "step",    "repeat",  "legato",     "bend"});
    Layer l;
    l.wave = ParseWave(Text(v, "wave", "sine", where), where);
    l.freq = Number(v, "freq", l.freq, where, 1, 10000);
    // Without "freq_end" the pitch stays constant, since the fallback is this layer's own
    // frequency.
    l.freqEnd = Number(v, "freq_end", l.freq, where, 1, 10000);
    const std::string sweep = Text(v, "sweep", "exp", where);
    if (sweep != "exp" && sweep != "linear") Fail(where, "\"sweep\" is exp or linear");
    l.expSweep = sweep == "exp";
    l.start = Number(v, "start", 0, where, 0, 600);
    // Replaces "start" whenever the key is present, even if it is 0. Beats become seconds here:
    // beat 4 at 120 bpm is 4 * 60 / 120 = 2 s.
    if (v.contains("start_beat")) l.start = Number(v, "start_beat", 0, where, 0, 4096) * 60.0f / bpm;
    l.length = Number(v, "length", l.length, where, 0.001f, 600);
    l.gain = Number(v, "gain", l.gain, where, 0, 4);
    if (v.contains("env")) l.env = ParseEnvelope(v["env"], where + ".env");
    l.duty = Number(v, "duty", l.duty, where, 0.01f, 0.99f);
    ParseWobble(v, "vibrato", l.vibratoRate, l.vibratoDepth, where);
    ParseWobble(v, "tremolo", l.tremoloRate, l.tremoloDepth, where);
    l.detuneCents = Number(v, "detune", 0, where, -1200, 1200);
    l.density = Number(v, "density", l.density, where, 0, 20000);
    if (v.contains("harmonics")) {
        const json& h = v["harmonics"];
        if (!h.is_array() || h.empty() || h.size() > 16 ||
            !std::all_of(h.begin(), h.end(), [](const json& x) { return x.is_number(); }))
            Fail(where, "\"harmonics\" is a list of 1 to 16 levels");
        // Drops the default single partial, which would otherwise stay in front of the listed
        // levels and shift each one up a harmonic.
        l.harmonics.clear();
        for (const json& x : h) l.harmonics.push_back(x.get<float>());
    }
    if (v.contains("filter")) l.filter = ParseFilter(v["filter"], where + ".filter");
    l.notes = Text(v, "notes", "", where);
    l.step = Number(v, "step", l.step, where, 0.01f, 64);
    // Fractions are cut off, so 2.9 plays twice; the lower limit of 1 keeps the result from
    // reaching zero.
    l.repeat = int(Number(v, "repeat", 1, where, 1, 256));
    l.legato = Number(v, "legato", l.legato, where, 0.05f, 4);
    l.bend = Number(v, "bend", 1, where, 0.01f, 100);
    return l;
}

Clip ParseClip(const json& v, const std::string& where) {
    OnlyKeys(v, where, {"length", "length_beats", "bpm", "loop", "pitch", "peak_db", "layers", "echo"});
    Clip c;
    // Read before the lengths and the layers, because both convert beats to seconds with it.
    c.bpm = Number(v, "bpm", c.bpm, where, 20, 400);
    // The -1 fallback means "as long as the layers and echo need"; ClipSeconds works that out at
    // render time.
    c.length = Number(v, "length", -1, where, 0.01f, 60);
    // Takes precedence over "length" when both are given. 16 beats at 120 bpm make 8 s.
    if (v.contains("length_beats"))
        c.length = Number(v, "length_beats", 0, where, 0.25f, 1024) * 60.0f / c.bpm;
    c.loop = Flag(v, "loop", false, where);
    // A loop has to know where to wrap, and the automatic length would include the fading tails.
    if (c.loop && c.length <= 0) Fail(where, "a looping clip needs \"length\" or \"length_beats\"");
    c.pitch = Number(v, "pitch", 1, where, 0.1f, 10);
    c.peakDb = Number(v, "peak_db", c.peakDb, where, -40, 0);
    if (!v.contains("layers") || !v["layers"].is_array() || v["layers"].empty())
        Fail(where, "needs a non-empty \"layers\" list");
    for (size_t i = 0; i < v["layers"].size(); ++i)
        c.layers.push_back(ParseLayer(v["layers"][i], where + ".layers[" + std::to_string(i) + "]", c.bpm));
    if (v.contains("echo")) {
        const std::string at = where + ".echo";
        OnlyKeys(v["echo"], at, {"delay", "feedback", "mix"});
        // Values left out of an echo object take audible defaults. A clip with no "echo" key keeps
        // mix 0, which makes the renderer skip the echo.
        c.echo = {Number(v["echo"], "delay", 0.15f, at, 0.001f, 2),
                  Number(v["echo"], "feedback", 0.3f, at, 0, 0.9f), Number(v["echo"], "mix", 0.3f, at, 0, 1)};
    }
    return c;
}

}  // namespace

// Clips come from "clips", from "clip", or from both, in which case "clip" and its variants follow
// the list. The index in an error message counts through the combined list: with two entries in
// "clips", the first variant is clips[2].
Recipe ParseRecipe(const json& doc, const std::string& stem) {
    OnlyKeys(doc, stem, {"name", "kind", "volume", "order", "loop", "clip", "clips", "variants", "about"});
    Recipe r;
    r.stem = stem;
    r.name = Text(doc, "name", stem, stem);
    if (r.name.empty()) Fail(stem, "\"name\" must not be empty");
    const std::string kind = Text(doc, "kind", "effect", stem);
    if (kind != "effect" && kind != "music") Fail(stem, "\"kind\" is effect or music");
    r.kind = kind == "music" ? Kind::Music : Kind::Effect;
    r.volume = Number(doc, "volume", 1, stem, 0, 1);
    r.order = Text(doc, "order", "random", stem);
    if (r.order != "random" && r.order != "in_turn") Fail(stem, "\"order\" is random or in_turn");
    r.loop = Flag(doc, "loop", false, stem);

    // Kept as JSON for now, so that a variant is merged before any defaults are filled in and goes
    // through the same checks as a plain clip.
    std::vector<json> clips;
    if (doc.contains("clips")) {
        if (!doc["clips"].is_array()) Fail(stem, "\"clips\" must be a list");
        for (const json& c : doc["clips"]) clips.push_back(c);
    }
    if (doc.contains("clip")) {
        if (!doc.contains("variants"))
            clips.push_back(doc["clip"]);
        else {
            // Each variant is the clip with some of its top-level keys replaced (e.g. "pitch").
            if (!doc["variants"].is_array() || doc["variants"].empty())
                Fail(stem, "\"variants\" must be a non-empty list");
            for (const json& over : doc["variants"]) {
                if (!over.is_object()) Fail(stem, "each variant must be an object");
                // A fresh copy for each variant, so that one variant's replacements do not carry
                // over to the next.
                json c = doc["clip"];
                // Assigning by key to a null value would quietly turn it into an object and hide
                // the mistake.
                if (!c.is_object()) Fail(stem + ".clip", "must be an object");
                // Whole values are replaced, not merged: a variant with "layers" must list all the
                // layers it wants. A misspelt key ends up in the copy and is refused by ParseClip.
                for (const auto& [k, val] : over.items()) c[k] = val;
                clips.push_back(std::move(c));
            }
        }
    } else if (doc.contains("variants")) {
        Fail(stem, "\"variants\" needs a \"clip\"");
    }
    if (clips.empty()) Fail(stem, "needs \"clip\" or \"clips\"");
    // Counted after the merge, so a music clip with two variants is refused too.
    if (r.kind == Kind::Music && clips.size() != 1) Fail(stem, "a music track has exactly one clip");
    for (size_t i = 0; i < clips.size(); ++i)
        r.clips.push_back(ParseClip(clips[i], stem + ".clips[" + std::to_string(i) + "]"));
    return r;
}

}  // namespace sea::synth
