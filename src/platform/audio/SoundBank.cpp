/*
 * Reads the JSON bank into one map of effect groups and one of music tracks, checking each clip's
 * name and WAV header on the way so that playing times are known without decoding. Load gives up
 * on the whole file for a refused path, a failed open, excess size or a top level that is not an
 * object; later problems are logged and cost just the section, entry or clip concerned. The
 * helpers log their own errors and report by bool, so the loops in Load simply skip. Lookups
 * return pointers into the maps, which last until the next Load or Clear.
 */
#include "platform/audio/SoundBank.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/WavInfo.h"
#include "platform/core/Log.h"
#include "platform/services/ResourcePath.h"

namespace sea {

namespace {

using nlohmann::json;

constexpr size_t kMaxBankBytes = 1 << 20;

// Keeps the trailing slash so that a clip name can be appended directly: "sounds/bank.json" gives
// "sounds/", and a bank at the content root gives an empty folder.
std::string Folder(std::string_view file) {
    const size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

// The range 0x20 to 0x7e leaves out control characters and the bytes of multi-byte UTF-8
// characters; an empty string passes.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// Checks one clip name of the bank and reads its header; logs and returns false when unusable.
bool LoadClip(const std::filesystem::path& root, const std::string& folder, const json& value,
              const std::string& where, SoundClip& out) {
    if (!value.is_string()) {
        Log::Error("sound bank: " + where + ": a clip must be a file name");
        return false;
    }
    const std::string name = value.get<std::string>();
    std::string why;
    if (!IsAscii(name))
        why = "clip file names must be printable ASCII";
    else if (name.size() < 5 || name.substr(name.size() - 4) != ".wav")
        why = "clip file names end in .wav";
    const std::string file = folder + name;
    // The bare name is validated before the path joined with the folder is. Whatever text is left
    // in why, from here or from the checks above, refuses the clip.
    if (why.empty() && ResourcePath::Validate(name, why)) ResourcePath::Validate(file, why);
    if (!why.empty()) {
        Log::Error("sound bank: " + where + ": clip \"" + name + "\" refused: " + why);
        return false;
    }
    const std::filesystem::path path = root / file;
    auto info = WavInfo::Read(path, why);
    if (!info) {
        Log::Error("sound bank: " + where + ": clip \"" + file + "\": " + why);
        return false;
    }
    out = {file, path, info->Seconds()};
    return true;
}

bool ReadVolume(const json& entry, const std::string& where, float& volume) {
    // A missing volume is fine and leaves the caller's default in place; a bare name or list
    // cannot carry one. False means a volume is present but unusable, and the caller then drops
    // the whole entry.
    if (!entry.is_object() || !entry.contains("volume")) return true;
    const json& v = entry["volume"];
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0) {
        Log::Error("sound bank: " + where + ": \"volume\" must be a number from 0 to 1");
        return false;
    }
    volume = v.get<float>();
    return true;
}

}  // namespace

void SoundBank::Clear() {
    groups_.clear();
    music_.clear();
}

bool SoundBank::Load(const std::filesystem::path& contentRoot, std::string_view bankFile) {
    // Cleared before any check, so each failing return below leaves the bank empty instead of
    // holding the previous one.
    Clear();
    const std::string where(bankFile);
    std::string why;
    if (!ResourcePath::Validate(bankFile, why)) {
        Log::Error("sound bank \"" + where + "\" refused: " + why);
        return false;
    }
    std::ifstream in(contentRoot / bankFile, std::ios::binary);
    if (!in) {
        Log::Error("sound bank \"" + (contentRoot / bankFile).string() + "\" cannot be opened; no sounds");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMaxBankBytes) {
        Log::Error("sound bank \"" + where + "\" is larger than 1 MB; no sounds");
        return false;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    const json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("sound bank \"" + where + "\" is not a JSON object; no sounds");
        return false;
    }
    const std::string folder = Folder(bankFile);

    if (doc.contains("effects")) {
        const json& effects = doc["effects"];
        if (!effects.is_object())
            Log::Error("sound bank \"" + where + "\": \"effects\" must be an object");
        else
            for (const auto& [name, entry] : effects.items()) {
                const std::string at = where + ": effect \"" + name + "\"";
                SoundGroup group;
                group.name = name;
                // A shorthand entry is itself the clip name or list. For an object this is
                // replaced by its "clips" member, and a missing member becomes null, which fails
                // the array test further down.
                json clips = entry;
                if (entry.is_object()) {
                    clips = entry.value("clips", json());
                    const json orderValue = entry.value("order", json("random"));
                    // An order that is not a string becomes "?", which matches neither known order
                    // and so takes the same error path as a misspelt one.
                    const std::string order = orderValue.is_string() ? orderValue.get<std::string>() : "?";
                    if (order == "in_turn")
                        group.order = ClipOrder::InTurn;
                    else if (order != "random") {
                        Log::Error("sound bank: " + at + ": unknown order \"" + order +
                                   "\" (random, in_turn)");
                        continue;
                    }
                    const json loop = entry.value("loop", json(false));
                    if (!loop.is_boolean()) {
                        Log::Error("sound bank: " + at + ": \"loop\" must be true or false");
                        continue;
                    }
                    group.loop = loop.get<bool>();
                }
                if (!ReadVolume(entry, at, group.volume)) continue;
                if (clips.is_string()) clips = json::array({clips});
                if (!clips.is_array()) {
                    Log::Error("sound bank: " + at + ": needs a clip name or a list of them");
                    continue;
                }
                for (const json& c : clips) {
                    SoundClip clip;
                    // Clips fail one at a time: three names with one unreadable file still make a
                    // group of two.
                    if (LoadClip(contentRoot, folder, c, at, clip)) group.clips.push_back(std::move(clip));
                }
                // Keeps the promise that a stored group has at least one clip to choose from.
                if (group.clips.empty()) {
                    Log::Error("sound bank: " + at + " has no usable clip; left out");
                    continue;
                }
                groups_.emplace(name, std::move(group));
            }
    }
    if (doc.contains("music")) {
        const json& music = doc["music"];
        if (!music.is_object())
            Log::Error("sound bank \"" + where + "\": \"music\" must be an object");
        else
            for (const auto& [name, entry] : music.items()) {
                const std::string at = where + ": music \"" + name + "\"";
                MusicTrack track;
                track.name = name;
                if (!ReadVolume(entry, at, track.volume)) continue;
                // Music takes a bare file name or an object with "clip"; if that member is
                // missing, LoadClip gets null and refuses it.
                const json clip = entry.is_object() ? entry.value("clip", json()) : entry;
                if (LoadClip(contentRoot, folder, clip, at, track.clip))
                    music_.emplace(name, std::move(track));
            }
    }
    // True even when every entry was left out; the counts tell whether anything was loaded.
    return true;
}

const SoundGroup* SoundBank::FindGroup(std::string_view name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

const MusicTrack* SoundBank::FindMusic(std::string_view name) const {
    auto it = music_.find(name);
    return it == music_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups_) names.push_back(name);
    return names;
}

}  // namespace sea
