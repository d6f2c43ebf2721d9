// The sound synthesiser is a build tool, not part of a library: its sources are compiled
// into the test binary here so that SynthTest can exercise them (its main() stays out).
#include "../../../tools/synth/BankBuilder.cpp"
#include "../../../tools/synth/Notes.cpp"
#include "../../../tools/synth/Oscillator.cpp"
#include "../../../tools/synth/Recipe.cpp"
#include "../../../tools/synth/Render.cpp"
#include "../../../tools/synth/StateVariableFilter.cpp"
#include "../../../tools/synth/Wav.cpp"
