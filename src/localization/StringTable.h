#pragma once
// The player-facing strings of the game, in Chinese and English, read from every file of the
// content folder "strings/". A file <Table>.json is one JSON object mapping keys written
// "<Table>.<name>" to {"zh": "...", "en": "..."}:
//
//     {"Start.tagline": {"zh": "和爸爸妈妈一起去海边冒险吧！", "en": "A seaside adventure with the whole family!"}}
//
// A key defined twice (in one file or in two), a key of another table, a value without both
// texts and a malformed file are errors located by file and key; the other keys still load.
// Scenes name a string through MyLocalizationTextItem.key, code through Localized.
#include <string>
#include <string_view>
#include <unordered_map>

#include "localization/MyAppLanguageType.h"
#include "platform/scene/LoadError.h"

namespace sea {
class ResourceLocator;
}

namespace seaside {

class StringTable {
  public:
    /// One string in both languages, and the file that defines it.
    struct Entry {
        std::string zh;
        std::string en;
        std::string file;
    };

    /// The folder of the string files under the content root.
    static constexpr const char* kFolder = "strings";

    /// The tables of this process (empty until Load).
    static StringTable& Instance();

    /// Replaces the tables with every file of "strings/" under `content`; adds one located error
    /// per fault to `errors`. Returns the number of keys loaded.
    size_t Load(const sea::ResourceLocator& content, sea::LoadErrors& errors);
    /// Load, with every error logged.
    size_t LoadAndLog(const sea::ResourceLocator& content);
    /// Adds the keys of one file's text (tests and Load); faults go to `errors`.
    void AddFile(const std::string& file, const std::string& text, sea::LoadErrors& errors);
    /// Forgets every key.
    void Clear() { entries_.clear(); }

    /// The entry of a key, or nullptr.
    const Entry* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// How many keys are loaded.
    size_t Size() const { return entries_.size(); }

  private:
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace seaside
