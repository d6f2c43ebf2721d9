#pragma once
// The sound bank file (sounds/bank.json under the content root):
//   {"effects": {"click_btn": {"clips": ["click_btn.wav"], "volume": 0.8, "order": "random"},
//                "ok": "ok.wav", "hecai": ["hecai_1.wav", "hecai_2.wav"]},
//    "music":   {"bgm_start": {"clip": "bgm_start.wav", "volume": 0.6}}}
// Clip names are ASCII file names relative to the bank's folder, checked as resource paths
// (confined to the content root). A bad entry or clip is logged and left out; the rest loads.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundGroup.h"

namespace sea {

class SoundBank {
  public:
    /// Default location of the bank file under the content root.
    static constexpr std::string_view kDefaultFile = "sounds/bank.json";

    /// Replaces the bank with the one in `bankFile` under `contentRoot`; returns false (after
    /// logging why) when the file is missing or unreadable, leaving the bank empty.
    bool Load(const std::filesystem::path& contentRoot, std::string_view bankFile = kDefaultFile);
    /// Empties the bank.
    void Clear();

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
    std::map<std::string, SoundGroup, std::less<>> groups_;
    std::map<std::string, MusicTrack, std::less<>> music_;
};

}  // namespace sea
