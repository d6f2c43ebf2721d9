/*
 * Turns replay text into ReplayStep values, one for each line that is not blank. Parse gives a
 * line to JsonReader and the resulting value to ReadLine, which finds the action and passes its
 * value on to ReadPoint or ReadDrag. These helpers return false with a reason in why, and the
 * callers put their own context in front of it, ending with the source and line number that Parse
 * adds. A line yields at most one error, the first one found. Load only fetches the text and hands
 * it to Parse.
 */
#include "platform/input/ReplayScript.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/reflect/JsonReader.h"
#include "platform/services/ReadRegularFile.h"

namespace sea {

namespace {

using json = nlohmann::json;

// Tells the two forms apart by JSON type alone. Whether a path names a node is not checked here;
// that happens when the step plays. On failure out may be partly written, so callers give up the
// whole step.
bool ReadPoint(const json& j, ReplayPoint& out, std::string& why) {
    if (j.is_string()) {
        out.isPath = true;
        out.path = j.get<std::string>();
        if (out.path.empty()) {
            why = "an empty node path";
            return false;
        }
        return true;
    }
    // The element types are tested first because get<double> throws on a value that is not a
    // number.
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        const double x = j[0].get<double>(), y = j[1].get<double>();
        constexpr double kFar = 1e6;  // far outside any screen, and exact as a float
        // The negated comparisons also reject NaN. Negative positions are allowed, down to
        // -1000000.
        if (!(std::fabs(x) <= kFar) || !(std::fabs(y) <= kFar)) {
            why = "a position beyond 1000000 pixels";
            return false;
        }
        out.isPath = false;
        out.pixels = {float(x), float(y)};
        return true;
    }
    why = "expected a node path or [x, y] in pixels";
    return false;
}

bool ReadDrag(const json& j, ReplayStep& step, std::string& why) {
    if (!j.is_object()) {
        why = "drag: expected {\"from\": ..., \"to\": ..., \"seconds\": ...}";
        return false;
    }
    // Unknown keys are looked for before missing ones, so a misspelt "second" is reported by name
    // and not as a missing "seconds".
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "from" && it.key() != "to" && it.key() != "seconds") {
            why = "drag: unknown key '" + it.key() + "'";
            return false;
        }
    // The lookups below use operator[] on a const object, which is undefined for an absent key, so
    // all three must be known to exist first.
    if (!j.contains("from") || !j.contains("to") || !j.contains("seconds")) {
        why = "drag: needs from, to and seconds";
        return false;
    }
    if (!ReadPoint(j["from"], step.point, why)) {
        why = "drag from: " + why;
        return false;
    }
    if (!ReadPoint(j["to"], step.to, why)) {
        why = "drag to: " + why;
        return false;
    }
    const json& s = j["seconds"];
    // Both ends are allowed: 0 and 86400 pass, 86401 fails.
    if (!s.is_number() || !(s.get<double>() >= 0) || s.get<double>() > ReplayScript::kMaxSeconds) {
        why = "drag: seconds must be a number from 0 to " + std::to_string(int(ReplayScript::kMaxSeconds));
        return false;
    }
    step.seconds = s.get<float>();
    return true;
}

struct ActionName {
    const char* name;
    ReplayAction action;
};
// ReadLine accepts exactly these keys besides "at". A new action needs a row here, a mention in
// the "needs one action" message and, if its value is not a single point, its own case in
// ReadLine's switch.
constexpr ActionName kActions[] = {{"tap", ReplayAction::Tap},         {"press", ReplayAction::Press},
                                   {"move", ReplayAction::Move},       {"release", ReplayAction::Release},
                                   {"drag", ReplayAction::Drag},       {"key", ReplayAction::Key}};

bool ReadLine(const json& j, ReplayStep& step, std::string& why) {
    if (!j.is_object()) {
        why = "expected an object such as {\"at\": 1.0, \"tap\": \"Canvas/Button\"}";
        return false;
    }
    const ActionName* found = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "at") continue;
        const ActionName* a = nullptr;
        for (const auto& n : kActions)
            if (it.key() == n.name) a = &n;
        if (!a) {
            why = "unknown key '" + it.key() + "'";
            return false;
        }
        // nlohmann::json iterates object keys in sorted order, so the message names the actions
        // alphabetically: a line with "tap" and then "press" reports "press and tap".
        if (found) {
            why = std::string("one action per line, found ") + found->name + " and " + a->name;
            return false;
        }
        found = a;
    }
    // The order of the tests matters: contains guards the lookup, and is_number guards
    // get<double>, which would throw on a string.
    if (!j.contains("at") || !j["at"].is_number() || !(j["at"].get<double>() >= 0)) {
        why = "needs \"at\": a game time in seconds, at least 0";
        return false;
    }
    if (j["at"].get<double>() > ReplayScript::kMaxSeconds) {
        why = "\"at\" is beyond the longest run, " + std::to_string(int(ReplayScript::kMaxSeconds)) +
              " s (24 hours) of game time";
        return false;
    }
    if (!found) {
        why = "needs one action: tap, press, move, release, drag or key";
        return false;
    }
    step.at = j["at"].get<double>();
    step.action = found->action;
    const json& v = j[found->name];
    switch (step.action) {
        case ReplayAction::Drag: return ReadDrag(v, step, why);
        case ReplayAction::Key:
            if (!v.is_string() || v.get<std::string>().empty()) {
                why = "key: expected a key name such as \"Escape\"";
                return false;
            }
            step.key = v.get<std::string>();
            return true;
        // Tap, press, move and release all take a single point.
        default:
            if (!ReadPoint(v, step.point, why)) {
                why = std::string(found->name) + ": " + why;
                return false;
            }
            return true;
    }
}

// Counting \r as blank lets empty lines of a file with CRLF endings be skipped, since getline
// leaves the \r in place. An empty string is blank too.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

// Replaces whatever out held but appends to errors without clearing it. After a failure out still
// holds the lines that were accepted. Text with no steps at all succeeds.
bool ReplayScript::Parse(const std::string& text, const std::string& source, ReplayScript& out,
                         std::vector<std::string>& errors) {
    out = ReplayScript{};
    out.source_ = source;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ok = true;
    double lastAt = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number matches the one an editor shows.
        ++number;
        if (Blank(line)) continue;
        auto fail = [&](const std::string& why, int column = 0) {
            errors.push_back(source + " line " + std::to_string(number) +
                             (column > 0 ? ", column " + std::to_string(column) : "") + ": " + why);
            ok = false;
        };
        json j;
        JsonError error;
        if (!JsonReader::Parse(line, JsonLimits::ReplayLine(), j, error)) {
            fail(error.reason, error.column);
            continue;
        }
        std::string why;
        ReplayStep step;
        step.line = number;
        if (!ReadLine(j, step, why)) {
            fail(why);
            continue;
        }
        // Equal times are allowed. lastAt moves only with accepted lines, so times 2, 1, 1.5 give
        // two errors, both measured against 2. ReplayInput::Poll depends on this order, because it
        // stops at the first step that is not yet due.
        if (step.at < lastAt) {
            std::ostringstream msg;
            msg << "at " << step.at << " is earlier than the line before (" << lastAt << ")";
            fail(msg.str());
            continue;
        }
        lastAt = step.at;
        out.steps_.push_back(std::move(step));
    }
    return ok;
}

bool ReplayScript::Load(const std::string& path, ReplayScript& out, std::vector<std::string>& errors) {
    std::string why;
    auto text = ReadRegularFile(path, kMaxFileBytes, why);
    if (!text) {
        // The reason is placed after "it", so "not found" gets an "is" to make a sentence; other
        // reasons are used as they come.
        errors.push_back("The replay file '" + path + "' cannot be read: it " + (why == "not found" ? "is not found" : why));
        return false;
    }
    return Parse(*text, path, out, errors);
}

}  // namespace sea
