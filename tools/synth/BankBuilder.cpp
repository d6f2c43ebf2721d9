/*
 * Turns a folder of JSON recipes into WAV files and the bank.json that lists them. ReadRecipes
 * checks and parses the whole folder first, so a bad recipe stops the work before BuildBank writes
 * anything. BuildBank then renders the clips, deletes WAV files that no recipe makes and writes
 * the index last. Both the files and the index take their names from ClipFileNames, which keeps
 * them in step.
 */
#include "BankBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Dsp.h"
#include "Render.h"
#include "Wav.h"

namespace sea::synth {

namespace {

// Explicit ranges keep the test independent of the locale and refuse bytes of non-ASCII
// characters. An empty stem is refused too.
bool AsciiStem(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // A failed open leaves the stream in a failed state and the write then does nothing, so this
    // one check covers both.
    if (!out) throw RecipeError("cannot write " + path.string());
}

}  // namespace

std::vector<std::string> ClipFileNames(const Recipe& recipe) {
    std::vector<std::string> names;
    // A single clip gets no number: "ding" gives ding.wav, while two clips give ding_1.wav and
    // ding_2.wav. Names keep the order of the clips, which BuildBank needs to pair them by index.
    if (recipe.clips.size() == 1) return {recipe.stem + ".wav"};
    for (size_t i = 0; i < recipe.clips.size(); ++i)
        names.push_back(recipe.stem + "_" + std::to_string(i + 1) + ".wav");
    return names;
}

nlohmann::json BankDocument(const std::vector<Recipe>& recipes) {
    nlohmann::json effects = nlohmann::json::object(), music = nlohmann::json::object();
    auto volume = [](float v) { return std::round(double(v) * 1000.0) / 1000.0; };  // 0.6, not 0.6000000238
    for (const Recipe& r : recipes) {
        const auto files = ClipFileNames(r);
        if (r.kind == Kind::Music) {
            // A track lists one clip, the first, so a music recipe must have at least one for
            // front() to be valid.
            music[r.name] = {{"clip", files.front()}, {"volume", volume(r.volume)}};
            continue;
        }
        nlohmann::json entry = {{"clips", files}, {"volume", r.volume}, {"order", r.order}};
        if (r.loop) entry["loop"] = true;
        effects[r.name] = std::move(entry);
    }
    return {{"effects", effects}, {"music", music}};
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& recipeDir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(recipeDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception; this check keeps that from passing as a folder without recipes.
    if (ec) throw RecipeError("cannot list " + recipeDir.string() + ": " + ec.message());
    // Directory order is unspecified. Sorting gives the same recipe order on each run and makes
    // the later file name the one reported as a duplicate.
    std::sort(files.begin(), files.end());
    std::vector<Recipe> recipes;
    std::map<std::string, std::string> owners;  // group or track name -> recipe stem
    for (const auto& file : files) {
        const std::string stem = file.stem().string();
        if (!AsciiStem(stem))
            throw RecipeError(file.string() + ": recipe file names are ASCII letters, digits, _ and -");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false turns parse exceptions off, so bad text comes back as a discarded value and
        // can be reported with its path.
        const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) throw RecipeError(file.string() + ": not valid JSON");
        Recipe r = ParseRecipe(doc, stem);
        // Effects and music sit in separate objects of the index, so an effect and a track may
        // share a name. Two of the same kind would overwrite each other there, hence the error
        // below.
        const std::string key = (r.kind == Kind::Music ? "music " : "effect ") + r.name;
        if (auto [it, fresh] = owners.emplace(key, stem); !fresh)
            throw RecipeError(stem + ": \"" + r.name + "\" is already made by " + it->second);
        recipes.push_back(std::move(r));
    }
    return recipes;
}

BuildResult BuildBank(const std::vector<Recipe>& recipes, const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    BuildResult result;
    for (const Recipe& r : recipes) {
        const auto names = ClipFileNames(r);
        for (size_t i = 0; i < r.clips.size(); ++i) {
            // The seed comes from the clip's file name, so clips of one recipe differ and adding
            // other recipes changes nothing here. Renaming a clip does change it, as when a second
            // clip turns ding.wav into ding_1.wav.
            const auto samples = RenderClip(r.clips[i], Hash(names[i]));
            const auto bytes = EncodeWav(samples, kSampleRate);
            WriteFile(outDir / names[i], bytes.data(), bytes.size());
            result.files.push_back(names[i]);
            result.seconds += double(samples.size()) / kSampleRate;
            result.bytes += bytes.size();
        }
    }
    std::sort(result.files.begin(), result.files.end());
    const std::set<std::string> made(result.files.begin(), result.files.end());
    // Runs after the rendering, so an exception there leaves old clips in place. Files with other
    // extensions are kept.
    for (const auto& entry : std::filesystem::directory_iterator(outDir))
        if (entry.path().extension() == ".wav" && !made.count(entry.path().filename().string()))
            std::filesystem::remove(entry.path());
    const std::string bank = BankDocument(recipes).dump(2) + "\n";
    WriteFile(outDir / "bank.json", bank.data(), bank.size());
    return result;
}

}  // namespace sea::synth
