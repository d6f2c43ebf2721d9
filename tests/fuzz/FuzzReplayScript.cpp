// Fuzzes the replay reader: the input is a replay file. Every input must give steps that a
// headless run can play to an end, or errors.
#include <cstdlib>

#include "FuzzTarget.h"
#include "platform/input/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    sea::ReplayScript script;
    std::vector<std::string> errors;
    const bool ok = sea::ReplayScript::Parse(std::string(fuzz::Text(data, size)), "fuzz.jsonl", script, errors);
    if (ok != errors.empty()) std::abort();
    double last = 0;
    for (const sea::ReplayStep& step : script.Steps()) {
        // Bounded and ordered, so that a run always ends.
        if (!(step.at >= last && step.at <= sea::ReplayScript::kMaxSeconds)) std::abort();
        if (!(step.seconds >= 0 && step.seconds <= sea::ReplayScript::kMaxSeconds)) std::abort();
        last = step.at;
    }
    return 0;
}
