#pragma once
// Note sequences written as text: one token per step, e.g. "C5 - E5 . G5+B5 | x o x o".
//   C5, F#4, Bb3  a note (octave 4 holds middle C)   C4+E4+G4  a chord
//   -             holds the note before one more step .          a rest
//   x / o         a hit at the layer's own frequency, loud / soft     |  ignored (bar lines)
#include <string>
#include <string_view>
#include <vector>

namespace sea::synth {

/// One note or chord: when it starts and how long it is held, in steps.
struct NoteEvent {
    int step = 0;
    int steps = 1;
    std::vector<float> freqs;  ///< empty for a hit: it sounds at the layer frequency
    float velocity = 1.0f;
};

/// Frequency of a note name such as "A4" (440 Hz) or "Eb5"; throws RecipeError on a bad name.
float NoteFrequency(std::string_view name);
/// Parses a sequence; the events are in order. Throws RecipeError (naming `where`) on a bad token.
std::vector<NoteEvent> ParseNotes(std::string_view text, const std::string& where);
/// Number of steps a sequence spans, rests included.
int CountSteps(std::string_view text);

}  // namespace sea::synth
