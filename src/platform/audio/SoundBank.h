#pragma once
// The sound bank file (sounds/bank.json under the content root):
//   {"effects": {"click_btn": {"clips": ["click_btn.wav"], "volume": 0.8, "order": "random"},
//                "ok": "ok.wav", "hecai": ["hecai_1.wav", "hecai_2.wav"]},
//    "music":   {"bgm_start": {"clip": "bgm_start.wav", "volume": 0.6}}}
// Clip names are ASCII file names relative to the bank's folder, checked as resource paths
// (confined to the content root, links included). A bad entry or clip is logged and left out;
// the rest loads.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundGroup.h"
#include "platform/services/ResourceLocator.h"

namespace sea {

class SoundBank {
  public:
    /// Default location of the bank file under the content root.
    static constexpr std::string_view kDefaultFile = "sounds/bank.json";

    /// Replaces the bank with the one in `bankFile` under `contentRoot`; returns false (after
    /// logging why) when the file is missing, not a regular file inside the root, larger than
    /// JsonLimits::SoundBank() (checked before reading) or not a JSON object, leaving the bank empty.
    bool Load(const std::filesystem::path& contentRoot, std::string_view bankFile = kDefaultFile);
    /// The same through an existing locator.
    bool Load(const ResourceLocator& content, std::string_view bankFile = kDefaultFile);
    /// Replaces the bank with the one in `text`, as if read from `bankFile`; clips are looked up
    /// through `content`.
    bool Parse(std::string_view text, const ResourceLocator& content, std::string_view bankFile = kDefaultFile);
    /// Empties the bank.
    void Clear();
    /// Every problem of the last load (each was logged too); empty for a clean bank.
    const std::vector<std::string>& Problems() const { return problems_; }

    /// The effect group of that name, or nullptr.
    const SoundGroup* FindGroup(std::string_view name) const;
    /// The music track of that name, or nullptr.
    const MusicTrack* FindMusic(std::string_view name) const;
    /// Number of effect groups loaded.
    size_t GroupCount() const { return groups_.size(); }
    /// Number of music tracks loaded.
    size_t MusicCount() const { return music_.size(); }
    /// Names of all effect groups, sorted by their UTF-8 bytes.
    std::vector<std::string> GroupNames() const;

  private:
    void Report(const std::string& problem);
    bool Build(const nlohmann::json& doc, const ResourceLocator& content, std::string_view bankFile);
    /// doc[key] when it is an object; nullptr when absent or (reported) of another kind.
    const nlohmann::json* Section(const nlohmann::json& doc, const char* key, const std::string& where);
    void ReadEffects(const nlohmann::json& doc, const ResourceLocator& content, const std::string& folder,
                     const std::string& where);
    void ReadMusic(const nlohmann::json& doc, const ResourceLocator& content, const std::string& folder,
                   const std::string& where);
    bool LoadClip(const ResourceLocator& content, const std::string& folder, const nlohmann::json& value,
                  const std::string& where, SoundClip& out);
    bool ReadVolume(const nlohmann::json& entry, const std::string& where, float& volume);

    std::vector<std::string> problems_;
    std::map<std::string, SoundGroup, std::less<>> groups_;
    std::map<std::string, MusicTrack, std::less<>> music_;
};

}  // namespace sea
