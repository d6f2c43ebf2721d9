/*
 * Builds the tables of sound groups and music tracks from one JSON bank. Load reads it from a file
 * and Parse takes its text; both clear the old contents and end in Build, which walks the
 * "effects" and "music" sections. Each clip named there passes through LoadClip, which resolves
 * its path under the content root and reads its WAV header for the length. Problems go to the log
 * and to problems_, and a faulty entry is left out while the others still load.
 */
#include "platform/audio/SoundBank.h"

#include <nlohmann/json.hpp>

#include "platform/audio/WavInfo.h"
#include "platform/core/Log.h"
#include "platform/reflect/JsonReader.h"
#include "platform/services/ResourcePath.h"

namespace sea {

using nlohmann::json;

namespace {

// Keeps the slash so that a clip name can be appended directly: "audio/bank.json" gives "audio/",
// and a path without a slash gives an empty folder.
std::string Folder(std::string_view file) {
    const size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

// Multi-byte UTF-8 characters fail as well, since their bytes all lie above 0x7e.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

}  // namespace

void SoundBank::Report(const std::string& problem) {
    Log::Error(problem);
    problems_.push_back(problem);
}

// Checks one clip name of the bank and reads its header; reports and returns false when unusable.
bool SoundBank::LoadClip(const ResourceLocator& content, const std::string& folder, const json& value,
                         const std::string& where, SoundClip& out) {
    if (!value.is_string()) {
        Report("sound bank: " + where + ": a clip must be a file name");
        return false;
    }
    const std::string name = value.get<std::string>();
    // Holds the first problem found, and the path checks run only while it is empty. The shortest
    // name to pass the suffix test is like "a.wav" with 5 characters; a bare ".wav" is refused,
    // and so is "a.WAV", as case counts.
    std::string why;
    if (!IsAscii(name))
        why = "clip file names must be printable ASCII";
    else if (name.size() < 5 || name.substr(name.size() - 4) != ".wav")
        why = "clip file names end in .wav";
    const std::string file = folder + name;
    // The name is checked alone and then joined to the bank's folder, so both forms must be valid
    // paths.
    if (why.empty() && ResourcePath::Validate(name, why)) ResourcePath::Validate(file, why);
    if (!why.empty()) {
        Report("sound bank: " + where + ": clip \"" + name + "\" refused: " + why);
        return false;
    }
    // Resolve keeps the clip inside the content root (links included); only a regular file plays.
    const std::optional<std::filesystem::path> path = content.Resolve(file);
    if (!path || !content.IsFile(file)) {
        Report("sound bank: " + where + ": clip \"" + file + "\" is not a file inside the content root");
        return false;
    }
    auto info = WavInfo::Read(*path, why);
    if (!info) {
        Report("sound bank: " + where + ": clip \"" + file + "\": " + why);
        return false;
    }
    // Written only after every check has passed, so a refused clip leaves out as it was.
    out = {file, *path, info->Seconds()};
    return true;
}

// Leaves volume at the caller's value when none is given, which covers entries that are a bare
// clip name or a list. A value out of range is refused rather than clamped, so 1.5 makes the
// caller drop the whole entry.
bool SoundBank::ReadVolume(const json& entry, const std::string& where, float& volume) {
    if (!entry.is_object() || !entry.contains("volume")) return true;
    const json& v = entry["volume"];
    // The negated comparison also refuses NaN, for which both >= and > are false.
    if (!v.is_number() || !(v.get<double>() >= 0.0) || v.get<double>() > 1.0) {
        Report("sound bank: " + where + ": \"volume\" must be a number from 0 to 1");
        return false;
    }
    volume = v.get<float>();
    return true;
}

void SoundBank::Clear() {
    groups_.clear();
    music_.clear();
    problems_.clear();
}

bool SoundBank::Load(const std::filesystem::path& contentRoot, std::string_view bankFile) {
    return Load(ResourceLocator(contentRoot), bankFile);
}

bool SoundBank::Load(const ResourceLocator& content, std::string_view bankFile) {
    // Cleared before the path is checked, so a refused bank leaves no sounds of the previous one
    // behind.
    Clear();
    const std::string where(bankFile);
    std::string why;
    if (!ResourcePath::Validate(bankFile, why)) {
        Report("sound bank \"" + where + "\" refused: " + why);
        return false;
    }
    json doc;
    JsonError error;
    if (!content.ReadJson(bankFile, JsonLimits::SoundBank(), doc, error)) {
        // A line above 0 selects the message for text that did not parse; otherwise the file is
        // reported as one that cannot be opened.
        Report("sound bank \"" + where + "\" " +
               (error.line > 0 ? "is not a JSON object: " + error.ToString() : "cannot be opened: " + error.reason) +
               "; no sounds");
        return false;
    }
    return Build(doc, content, bankFile);
}

bool SoundBank::Parse(std::string_view text, const ResourceLocator& content, std::string_view bankFile) {
    Clear();
    json doc;
    JsonError error;
    if (!JsonReader::Parse(text, JsonLimits::SoundBank(), doc, error)) {
        Report("sound bank \"" + std::string(bankFile) + "\" is not a JSON object: " + error.ToString() + "; no sounds");
        return false;
    }
    return Build(doc, content, bankFile);
}

// Adds to the tables without clearing them, so callers must have done that. True means the
// document could be walked, even if single entries were refused and the bank ends up empty.
bool SoundBank::Build(const json& doc, const ResourceLocator& content, std::string_view bankFile) {
    const std::string where(bankFile);
    if (!doc.is_object()) {
        Report("sound bank \"" + where + "\" is not a JSON object; no sounds");
        return false;
    }
    const std::string folder = Folder(bankFile);
    try {
        ReadEffects(doc, content, folder, where);
        ReadMusic(doc, content, folder, where);
    } catch (const std::exception& e) {
        // Every value is type-checked above; this keeps an overlooked one from ending the game.
        groups_.clear();
        // problems_ is kept here, so reports made before the exception remain readable.
        music_.clear();
        Report("sound bank \"" + where + "\" is unreadable: " + e.what() + "; no sounds");
        return false;
    }
    return true;
}

// A section that is absent gives nullptr without a report, as a bank may have only effects or only
// music. The pointer refers into doc and must not outlive it.
const json* SoundBank::Section(const json& doc, const char* key, const std::string& where) {
    auto it = doc.find(key);
    if (it == doc.end()) return nullptr;
    if (!it->is_object()) {
        Report("sound bank \"" + where + "\": \"" + key + "\" must be an object");
        return nullptr;
    }
    return &*it;
}

void SoundBank::ReadEffects(const json& doc, const ResourceLocator& content, const std::string& folder,
                            const std::string& where) {
    const json* effects = Section(doc, "effects", where);
    if (!effects) return;
    for (const auto& [name, entry] : effects->items()) {
        const std::string at = where + ": effect \"" + name + "\"";
        SoundGroup group;
        group.name = name;
        // An entry may be "pop.wav", a list of names, or an object with "clips". The steps below
        // bring all three to one array.
        json clips = entry;
        if (entry.is_object()) {
            clips = entry.value("clips", json());
            const json orderValue = entry.value("order", json("random"));
            // An order that is not a string becomes "?", which matches neither known order and so
            // is reported like a misspelt one.
            const std::string order = orderValue.is_string() ? orderValue.get<std::string>() : "?";
            if (order == "in_turn") {
                group.order = ClipOrder::InTurn;
            } else if (order != "random") {
                Report("sound bank: " + at + ": unknown order \"" + order + "\" (random, in_turn)");
                continue;
            }
            const json loop = entry.value("loop", json(false));
            if (!loop.is_boolean()) {
                Report("sound bank: " + at + ": \"loop\" must be true or false");
                continue;
            }
            group.loop = loop.get<bool>();
        }
        if (!ReadVolume(entry, at, group.volume)) continue;
        if (clips.is_string()) clips = json::array({clips});
        if (!clips.is_array()) {
            Report("sound bank: " + at + ": needs a clip name or a list of them");
            continue;
        }
        // A bad clip does not sink its group: with two good names out of three, the group plays
        // those two.
        for (const json& c : clips) {
            SoundClip clip;
            if (LoadClip(content, folder, c, at, clip)) group.clips.push_back(std::move(clip));
        }
        if (group.clips.empty()) {
            Report("sound bank: " + at + " has no usable clip; left out");
            continue;
        }
        groups_.emplace(name, std::move(group));
    }
}

void SoundBank::ReadMusic(const json& doc, const ResourceLocator& content, const std::string& folder,
                          const std::string& where) {
    const json* music = Section(doc, "music", where);
    if (!music) return;
    for (const auto& [name, entry] : music->items()) {
        const std::string at = where + ": music \"" + name + "\"";
        MusicTrack track;
        track.name = name;
        if (!ReadVolume(entry, at, track.volume)) continue;
        // An object without "clip" yields a null value, which LoadClip refuses as not being a file
        // name, so the missing field needs no check of its own.
        const json clip = entry.is_object() ? entry.value("clip", json()) : entry;
        if (LoadClip(content, folder, clip, at, track.clip)) music_.emplace(name, std::move(track));
    }
}

// The pointer refers into the bank's own table and is invalid after Clear, which Load and Parse
// both call first.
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
