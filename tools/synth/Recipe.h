#pragma once
// Sound recipes: a recipe file makes one sound group (or one music track) of one or more
// clips; a clip is layers of oscillators or note sequences, mixed, echoed and normalised.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sea::synth {

/// A recipe that cannot be used; the text says where and why.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise, Brown, Crackle };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

/// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;
};

/// A resonant filter whose cutoff glides (exponentially) from `cutoff` to `cutoffEnd` over the layer.
struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f, cutoffEnd = 1000.0f, q = 0.707f;
};

/// One oscillator (or a note sequence played by it) placed in the clip.
struct Layer {
    Wave wave = Wave::Sine;
    float freq = 440.0f, freqEnd = 440.0f;  ///< a chirp when they differ
    bool expSweep = true;
    float start = 0.0f, length = 0.2f;  ///< seconds (beats for a note layer's start)
    float gain = 0.5f;
    Envelope env;
    float duty = 0.5f;                              ///< square only
    float vibratoRate = 0.0f, vibratoDepth = 0.0f;  ///< depth relative to the frequency
    float tremoloRate = 0.0f, tremoloDepth = 0.0f;
    float detuneCents = 0.0f;            ///< adds a second, detuned oscillator
    float density = 40.0f;               ///< crackle impulses per second
    std::vector<float> harmonics{1.0f};  ///< sine partial levels
    Filter filter;
    // Note sequences: tokens of `step` beats each: "C5", "F#4+A4" (chord), "-" (hold), "." (rest), "x"/"o"
    // (hit).
    std::string notes;
    float step = 0.5f;
    int repeat = 1;
    float legato = 0.9f;
    float bend = 1.0f;  ///< frequency ratio reached at each note's end
};

/// A feedback echo added to the whole clip.
struct Echo {
    float delay = 0.0f, feedback = 0.0f, mix = 0.0f;
};

/// One WAV file.
struct Clip {
    float length = -1.0f;  ///< seconds; < 0: up to the end of the last layer and the echo tail
    float bpm = 120.0f;
    bool loop = false;     ///< tails wrap round so the clip loops without a seam
    float pitch = 1.0f;    ///< multiplies every frequency
    float peakDb = -3.0f;  ///< the clip is normalised to this peak
    std::vector<Layer> layers;
    Echo echo;
};

enum class Kind { Effect, Music };

/// One recipe file: a group name, how it is played, and its clips.
struct Recipe {
    std::string stem;  ///< ASCII file stem: clip files are <stem>.wav or <stem>_<n>.wav
    std::string name;  ///< the group or track name the game asks for (any UTF-8)
    Kind kind = Kind::Effect;
    float volume = 1.0f;
    std::string order = "random";
    bool loop = false;
    std::vector<Clip> clips;
};

/// Reads a recipe document; `stem` names the recipe in errors and as the default group name.
Recipe ParseRecipe(const nlohmann::json& doc, const std::string& stem);

}  // namespace sea::synth
