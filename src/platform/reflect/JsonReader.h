#pragma once
// The one way the game reads JSON text: scenes, templates, sidecars, the build list, the sound
// bank, replay lines, saved records and server answers all come through here.
//
//   nlohmann::json doc;
//   sea::JsonError error;
//   if (!sea::JsonReader::Parse(text, sea::JsonLimits::Record(), doc, error)) {
//       Log::Error("Saved outfit '" + key + "': " + error.ToString() + "; not used");
//       return;
//   }
//   int count = 0;
//   std::string why;
//   if (!sea::ReadJsonKey(doc, "count", count, why)) ...   // type and range checked
//
// What Parse guarantees, whatever the text:
//   - no exception leaves it; every refusal is a JsonError with line, column and reason;
//   - text longer than the kind's byte cap, or nested deeper than its depth, is refused (the
//     library recurses on deep documents when copying and destroying them);
//   - a number that does not fit a double (1e400) is refused, so every number read is finite;
//   - a key given twice in one object keeps its last value (or, when asked for a list of
//     repeats, its first);
//   - leading UTF-8 byte-order marks, any number of them, are skipped; comments are allowed.
// Reading values out of the document: use ReadJsonValue / ReadJsonKey (FieldTraits.h: whole
// numbers in range, finite floats, texts, lists, reflected structs) rather than json::get or
// json::value, which throw or silently narrow on a wrong type.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sea {

/// Limits for one kind of JSON input. Pick the kind that fits, or make your own.
struct JsonLimits {
    size_t maxBytes = 1u << 20;  // the longest text accepted
    int maxDepth = 32;           // the deepest nesting of objects and arrays

    /// Scenes and node templates.
    static constexpr JsonLimits Scene() { return {16u << 20, 64}; }
    /// scenes/build.json.
    static constexpr JsonLimits BuildList() { return {1u << 20, 8}; }
    /// The sidecar JSON of a picture.
    static constexpr JsonLimits Sidecar() { return {64u << 10, 8}; }
    /// sounds/bank.json.
    static constexpr JsonLimits SoundBank() { return {1u << 20, 16}; }
    /// One line of a replay file.
    static constexpr JsonLimits ReplayLine() { return {64u << 10, 8}; }
    /// A table of localized texts.
    static constexpr JsonLimits Strings() { return {4u << 20, 8}; }
    /// Data assets of the game (catalogues, puzzle layouts) under the content root.
    static constexpr JsonLimits Data() { return {4u << 20, 32}; }
    /// A record the game saved itself (settings-store values: puzzle structures, outfits).
    static constexpr JsonLimits Record() { return {1u << 20, 32}; }
    /// An answer of a web service.
    static constexpr JsonLimits ServerAnswer() { return {1u << 20, 32}; }
};

/// Where and why a JSON text was refused.
struct JsonError {
    int line = 0;    // 1-based; 0 when the refusal has no place in the text (too large, unreadable)
    int column = 0;  // 1-based, in bytes
    std::string reason;
    /// "line 3, column 7: reason", or the reason alone when there is no place.
    std::string ToString() const;
};

/// A key given again in the same object.
struct JsonRepeatedKey {
    int line = 0;
    int column = 0;  // of its opening quote
    std::string key;
    int depth = 0;   // 1: a key of the outermost object
};

class JsonReader {
public:
    /// Parses `text` within `limits`; false with `error` set (and `out` null) on any refusal.
    static bool Parse(std::string_view text, const JsonLimits& limits, nlohmann::json& out, JsonError& error);
    /// The same, listing every key given twice in one object in `repeatedKeys`; the first value
    /// of such a key stays (for files where a repeat is the author's mistake, such as texts).
    static bool Parse(std::string_view text, const JsonLimits& limits, nlohmann::json& out, JsonError& error,
                      std::vector<JsonRepeatedKey>* repeatedKeys);
    /// The same, returning the document or nullopt.
    static std::optional<nlohmann::json> Parse(std::string_view text, const JsonLimits& limits, JsonError& error);
};

}  // namespace sea
