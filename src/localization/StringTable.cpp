/*
 * Fills one process-wide map from string key to its Chinese and English texts. Load empties the
 * map, then hands each .json file of the folder to AddFile, which checks the file, each key and
 * both texts before inserting an entry. A fault goes into the error list and costs at most the
 * file or key it concerns; LoadAndLog passes that list to the log.
 */
#include "localization/StringTable.h"

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/reflect/JsonReader.h"
#include "platform/services/ResourceLocator.h"

namespace seaside {

namespace {

/// The largest strings file read (every text of a scene family fits many times over).
constexpr size_t kMaxFileBytes = 4u << 20;
/// A table is an object of objects of texts; anything much deeper is refused unread.
constexpr int kMaxDepth = 8;

// An empty key leaves the field empty, which marks an error about the file as a whole.
sea::LoadError ErrorAt(const std::string& file, const std::string& key, std::string reason) {
    sea::LoadError e;
    e.file = file;
    e.field = key.empty() ? std::string() : "key '" + key + "'";
    e.reason = std::move(reason);
    return e;
}

/// "strings/Level4.json" -> "Level4".
std::string TableOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// The text must be present and a string, though it may be empty; out is written only on success.
bool ReadText(const nlohmann::json& value, const char* language, std::string& out, std::string& why) {
    auto it = value.find(language);
    if (it == value.end() || !it->is_string()) {
        why = std::string("needs a text \"") + language + "\"";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

StringTable& StringTable::Instance() {
    static StringTable table;
    return table;
}

size_t StringTable::Load(const sea::ResourceLocator& content, sea::LoadErrors& errors) {
    // Cleared first, so the size returned at the end counts this load alone.
    entries_.clear();
    for (const std::string& file : content.ListFiles(kFolder, false, ".json")) {
        std::optional<std::string> text = content.ReadText(file, kMaxFileBytes);
        if (!text) {
            errors.push_back(ErrorAt(file, "", "cannot be read"));
            continue;
        }
        AddFile(file, *text, errors);
    }
    return entries_.size();
}

size_t StringTable::LoadAndLog(const sea::ResourceLocator& content) {
    sea::LoadErrors errors;
    const size_t n = Load(content, errors);
    for (const sea::LoadError& e : errors) sea::Log::Error("StringTable: " + e.ToString());
    return n;
}

void StringTable::AddFile(const std::string& file, const std::string& text, sea::LoadErrors& errors) {
    // A key written twice in one file is reported, and its second value dropped.
    nlohmann::json doc;
    sea::JsonError error;
    std::vector<sea::JsonRepeatedKey> repeated;
    if (!sea::JsonReader::Parse(text, {kMaxFileBytes, kMaxDepth}, doc, error, &repeated)) {
        errors.push_back(ErrorAt(file, "", "is not valid JSON: " + error.ToString()));
        return;
    }
    for (const sea::JsonRepeatedKey& r : repeated)
        if (r.depth == 1) errors.push_back(ErrorAt(file, r.key, "is defined twice in this file"));
    if (!doc.is_object()) {
        errors.push_back(ErrorAt(file, "", "must be one object of keys"));
        return;
    }
    const std::string table = TableOf(file);
    const std::string prefix = table + ".";
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        // For Start.json the prefix is "Start." with 6 characters: "Start.tagline" passes,
        // "Start." is refused because no name follows, and "Level4.x" is refused because it starts
        // differently.
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) {
            errors.push_back(ErrorAt(file, key, "belongs in this file only when written \"" + prefix + "<name>\""));
            continue;
        }
        if (!it->is_object()) {
            errors.push_back(ErrorAt(file, key, "needs an object {\"zh\": ..., \"en\": ...}"));
            continue;
        }
        Entry entry;
        entry.file = file;
        std::string why;
        // The test stops at the first bad language, so an entry lacking both texts reports only
        // "zh".
        if (!ReadText(*it, "zh", entry.zh, why) || !ReadText(*it, "en", entry.en, why)) {
            errors.push_back(ErrorAt(file, key, why));
            continue;
        }
        entries_.emplace(key, std::move(entry));  // unique: keys carry their file's table name
    }
}

// The map is searched by std::string, hence the copy. The returned pointer stays valid while
// further keys are added, but not after Clear or Load, which erase the entries.
const StringTable::Entry* StringTable::Find(std::string_view key) const {
    auto it = entries_.find(std::string(key));
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace seaside
