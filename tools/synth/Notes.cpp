/*
 * Reads the text notation for melodies and rhythms and turns it into timed events with
 * frequencies. Text is split at white space, and each token takes one step, apart from "|", which
 * is dropped as a visual bar line. ParseNotes and CountSteps share that splitting, so their step
 * counts agree. Bad input is reported as a RecipeError.
 */
#include "Notes.h"

#include <cmath>
#include <sstream>

#include "Recipe.h"

namespace sea::synth {

namespace {
std::vector<std::string> Tokens(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        if (t != "|") out.push_back(t);
    return out;
}
}  // namespace

float NoteFrequency(std::string_view name) {
    // Semitones above C, because octave numbers change at C and not at A.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw RecipeError("bad note \"" + std::string(name) + "\"");
    int semitone = semis[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semitone += 1, ++i;
    else if (name[i] == 'b')
        semitone -= 1, ++i;
    // Exactly one octave digit must remain. For "C#" the length test fails first, so no character
    // past the end is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        throw RecipeError("bad note \"" + std::string(name) + "\"");
    // A4 gives (4+1)*12+9 = 69, hence 440 Hz. Cb4 has semitone -1 and gives 59, the same as B3.
    const int midi = (name[i] - '0' + 1) * 12 + semitone;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::vector<NoteEvent> ParseNotes(std::string_view text, const std::string& where) {
    std::vector<NoteEvent> events;
    int step = 0;
    bool holding = false;  // a "-" extends the last event only while nothing has interrupted it
    for (const std::string& t : Tokens(text)) {
        if (t == "-") {
            // "C4 - . -" fails at step 3, since the rest ended the hold. While holding is true
            // there is an event, so back() below is valid.
            if (!holding)
                throw RecipeError(where + ": \"-\" with no note to hold at step " + std::to_string(step));
            ++events.back().steps;
        } else if (t == ".") {
            holding = false;
        } else if (t == "x" || t == "o") {
            // A hit has no frequencies; "o" is the same hit at half the level of "x".
            events.push_back({step, 1, {}, t == "x" ? 1.0f : 0.5f});
            holding = true;
        } else {
            NoteEvent e{step, 1, {}, 1.0f};
            size_t start = 0;
            // "C4+E4" yields "C4", then start = 3 yields "E4". The <= matters for "C4+": it lets
            // the empty last part reach NoteFrequency, which rejects it.
            while (start <= t.size()) {
                const size_t plus = t.find('+', start);
                const std::string part =
                    t.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                try {
                    e.freqs.push_back(NoteFrequency(part));
                } catch (const RecipeError& err) {
                    // Adds the caller's place and the step, counted from 0 without bar lines,
                    // which NoteFrequency cannot know.
                    throw RecipeError(where + ": " + err.what() + " at step " + std::to_string(step));
                }
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
            events.push_back(std::move(e));
            holding = true;
        }
        // Rests and holds take up time too, so "C4 - | . x" has four steps and its hit falls on
        // step 3.
        ++step;
    }
    return events;
}

int CountSteps(std::string_view text) {
    return int(Tokens(text).size());
}

}  // namespace sea::synth
