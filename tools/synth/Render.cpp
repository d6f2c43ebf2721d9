/*
 * Renders a Clip to samples. RenderClip sizes the buffer, lets RenderLayer add each layer, applies
 * the echo, closes the loop or fades the end, and scales the result to the wanted peak. Within a
 * layer, Voices lists the tones to play; they are summed in a buffer of the layer's own, filtered
 * together and mixed in. LayerEnd and EchoTail decide how much room this gets, so a change to note
 * timing in Voices has to be matched there. Noise seeds come from layer and voice indexes, which
 * makes renders repeatable.
 */
#include "Render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dsp.h"
#include "Notes.h"
#include "Oscillator.h"
#include "StateVariableFilter.h"

namespace sea::synth {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// One tone gliding from f0 to f1 while its gate is open; the release comes after the gate. Clip
// pitch is already included in both frequencies.
struct Voice {
    double start = 0.0, gate = 0.0;  // seconds
    float f0 = 440.0f, f1 = 440.0f;
    float gain = 1.0f;
};

float EnvelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&](double u) -> double {
        // A zero attack or decay makes its own test false, so neither division can be by zero.
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) {
            const double x = 1.0 - (u - e.attack) / e.decay;
            return e.sustain + (1.0 - e.sustain) * x * x;
        }
        return e.sustain;
    };
    if (t < gate) return float(held(t));
    if (e.release <= 0.0f) return 0.0f;
    const double x = 1.0 - (t - gate) / e.release;
    return x > 0.0 ? float(held(gate) * x * x) : 0.0f;
}

double StepSeconds(const Layer& l, float bpm) {
    return l.step * 60.0 / bpm;
}

// A layer without notes gives one voice that sweeps from freq to freqEnd. With notes, each repeat
// gives one voice per hit or chord note, and the glide comes from `bend` instead of freqEnd.
std::vector<Voice> Voices(const Layer& l, const Clip& clip, const std::string& where) {
    std::vector<Voice> voices;
    const float pitch = clip.pitch;
    if (l.notes.empty()) {
        voices.push_back({l.start, l.length, l.freq * pitch, l.freqEnd * pitch, 1.0f});
        return voices;
    }
    const auto events = ParseNotes(l.notes, where);
    const int span = CountSteps(l.notes);
    const double step = StepSeconds(l, clip.bpm);
    for (int r = 0; r < l.repeat; ++r)
        for (const NoteEvent& e : events) {
            // The span includes rests, so repeats stay on the beat: with a span of 8, step 2 of
            // the second pass falls on step 10.
            const double start = l.start + double(r * span + e.step) * step;
            const double gate = e.steps * step * l.legato;
            if (e.freqs.empty()) {
                voices.push_back({start, gate, l.freq * pitch, l.freq * l.bend * pitch, e.velocity});
                continue;
            }
            // Dividing by the square root keeps a chord about as loud as a single note; four notes
            // get half the velocity each.
            const float share = e.velocity / std::sqrt(float(e.freqs.size()));
            for (float f : e.freqs) voices.push_back({start, gate, f * pitch, f * l.bend * pitch, share});
        }
    return voices;
}

// The time includes the release. A legato above 1 adds to the end, while one below 1 does not
// shorten the layer.
double LayerEnd(const Layer& l, const Clip& clip) {
    if (l.notes.empty()) return l.start + l.length + l.env.release;
    const double step = StepSeconds(l, clip.bpm);
    const double span = double(CountSteps(l.notes)) * l.repeat * step;
    return l.start + span + std::max(0.0, double(l.legato) - 1.0) * step + l.env.release;
}

double EchoTail(const Echo& e) {
    if (e.mix <= 0.0f) return 0.0;
    // Counts the repeats until the echo falls to 1 percent. Feedback 0.3 gives about 3.8, so a
    // 0.15 s delay needs a tail of about 0.72 s. Zero feedback is handled apart because its
    // logarithm is infinite.
    const double repeats = e.feedback > 0.0f ? std::log(0.01) / std::log(double(e.feedback)) : 1.0;
    return std::min(3.0, e.delay * (repeats + 1.0));
}

void RenderLayer(const Layer& l, const Clip& clip, uint32_t seed, size_t index, std::vector<float>& out) {
    const std::string where = "layer " + std::to_string(index);
    const std::vector<Voice> voices = Voices(l, clip, where);
    const size_t first = size_t(double(l.start) * kSampleRate);
    const size_t last = std::min(out.size(), size_t(LayerEnd(l, clip) * kSampleRate) + 1);
    // Skips a layer that starts beyond the clip, and keeps the unsigned subtraction below from
    // wrapping round.
    if (first >= last) return;
    std::vector<float> buf(last - first, 0.0f);
    for (size_t vi = 0; vi < voices.size(); ++vi) {
        const Voice& v = voices[vi];
        Oscillator osc(l, Hash(std::to_string(vi), seed));
        // The extra "d" gives the second oscillator a different seed text from the first.
        Oscillator detuned(l, Hash(std::to_string(vi) + "d", seed));
        const float detune = float(std::pow(2.0, l.detuneCents / 1200.0));
        const size_t s0 = std::max(first, size_t(v.start * kSampleRate));
        const size_t s1 = std::min(last, size_t((v.start + v.gate + l.env.release) * kSampleRate) + 1);
        const double ratio = double(v.f1) / double(v.f0);
        for (size_t s = s0; s < s1; ++s) {
            const double t = double(s - s0) / kSampleRate;
            const double progress = v.gate > 0.0 ? std::min(1.0, t / v.gate) : 1.0;
            // The exponential sweep covers equal intervals in equal times: from 200 to 800 Hz it
            // passes 400 halfway, the linear one 500. Progress stops at 1, so the release stays at
            // the final pitch.
            double f = l.expSweep ? v.f0 * std::pow(ratio, progress) : v.f0 + (v.f1 - v.f0) * progress;
            if (l.vibratoDepth > 0.0f) f *= 1.0 + l.vibratoDepth * std::sin(kTau * l.vibratoRate * t);
            float x = osc.Next(float(f));
            if (l.detuneCents != 0.0f) x = 0.5f * (x + detuned.Next(float(f) * detune));
            float amp = EnvelopeAt(l.env, t, v.gate) * v.gain;
            // Tremolo only lowers the level: depth 0.4 swings it between 1.0 and 0.6.
            if (l.tremoloDepth > 0.0f)
                amp *= float(1.0 - l.tremoloDepth * (0.5 + 0.5 * std::sin(kTau * l.tremoloRate * t)));
            buf[s - first] += x * amp;
        }
    }
    // Runs on the summed voices, so the cutoff glides once across the whole layer and does not
    // restart with each note.
    if (l.filter.type != FilterType::None) {
        StateVariableFilter filter(l.filter.type, l.filter.q);
        // Leaves out the release, so the glide is complete when the release begins. The minimum
        // avoids dividing by zero.
        const double span = std::max(1e-3, LayerEnd(l, clip) - l.env.release - l.start);
        const double ratio = double(l.filter.cutoffEnd) / double(l.filter.cutoff);
        for (size_t i = 0; i < buf.size(); ++i) {
            const double p = std::min(1.0, double(i) / kSampleRate / span);
            buf[i] = filter.Process(buf[i], float(l.filter.cutoff * std::pow(ratio, p)));
        }
    }
    for (size_t i = 0; i < buf.size(); ++i) out[first + i] += buf[i] * l.gain;
}

void AddEcho(const Echo& e, std::vector<float>& x) {
    if (e.mix <= 0.0f) return;
    const size_t d = std::max<size_t>(1, size_t(e.delay * kSampleRate));
    std::vector<float> wet(x.size(), 0.0f);
    // Reads the untouched input, so mixing must wait for the second loop. With feedback and mix
    // both 0.3, a click of 1 returns as 0.3 and then 0.09.
    for (size_t n = d; n < x.size(); ++n) wet[n] = x[n - d] + e.feedback * wet[n - d];
    for (size_t n = 0; n < x.size(); ++n) x[n] += e.mix * wet[n];
}

}  // namespace

double ClipSeconds(const Clip& clip) {
    if (clip.length > 0.0f) return clip.length;
    double end = 0.0;
    for (const Layer& l : clip.layers) end = std::max(end, LayerEnd(l, clip));
    return end + EchoTail(clip.echo);
}

std::vector<float> RenderClip(const Clip& clip, uint32_t seed) {
    // At least one sample, because the averaging and the fade below need a non-empty buffer.
    const size_t length = std::max<size_t>(1, size_t(std::lround(ClipSeconds(clip) * kSampleRate)));
    double end = 0.0;
    for (const Layer& l : clip.layers) end = std::max(end, LayerEnd(l, clip));
    // A loop renders its tails past the end and folds them back onto the start.
    const size_t rendered =
        clip.loop ? std::max(length, size_t((end + EchoTail(clip.echo)) * kSampleRate) + 1) : length;
    std::vector<float> x(rendered, 0.0f);
    for (size_t i = 0; i < clip.layers.size(); ++i)
        RenderLayer(clip.layers[i], clip, Hash(std::to_string(i), seed), i, x);
    AddEcho(clip.echo, x);

    if (clip.loop) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 8000, sample 17000 lands on 1000.
        for (size_t n = length; n < x.size(); ++n) x[n % length] += x[n];
        x.resize(length);
        // Subtracting one constant shifts all samples alike and leaves the seam intact.
        double mean = 0.0;
        for (float v : x) mean += v;
        mean /= double(x.size());
        for (float& v : x) v -= float(mean);
    } else {
        // DC blocker, then a short fade so the clip never ends on a click.
        float prevIn = 0.0f, prevOut = 0.0f;
        for (float& v : x) {
            const float out = v - prevIn + 0.999f * prevOut;
            prevIn = v;
            prevOut = out;
            v = out;
        }
        const size_t fade = std::min(x.size(), size_t(0.008 * kSampleRate));
        // Counts back from the end, so the very last sample is multiplied by zero.
        for (size_t i = 0; i < fade; ++i) x[x.size() - 1 - i] *= float(i) / float(fade);
    }
    float peak = 0.0f;
    for (float v : x) peak = std::max(peak, std::abs(v));
    // Scaling comes last, so layer gains set only the balance between layers. A peak of -6 dB is
    // about 0.5; a silent clip is left alone, as it has no peak to divide by.
    if (peak > 0.0f) {
        const float scale = float(std::pow(10.0, clip.peakDb / 20.0)) / peak;
        for (float& v : x) v *= scale;
    }
    return x;
}

}  // namespace sea::synth
