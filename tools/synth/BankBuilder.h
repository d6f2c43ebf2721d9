#pragma once
// Builds the sound bank: every recipe of a folder rendered to WAV files plus bank.json,
// the index the game's sound system loads.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Recipe.h"

namespace sea::synth {

/// What one build wrote.
struct BuildResult {
    std::vector<std::string> files;  ///< WAV file names written, sorted
    double seconds = 0.0;            ///< total playing time of all clips
    size_t bytes = 0;                ///< total size of the WAV files
};

/// The WAV file names of a recipe's clips: <stem>.wav, or <stem>_1.wav ... for several.
std::vector<std::string> ClipFileNames(const Recipe& recipe);
/// The bank document for these recipes (effects and music, keyed by group name).
nlohmann::json BankDocument(const std::vector<Recipe>& recipes);
/// Reads every *.json recipe in `recipeDir` (sorted by name); throws RecipeError on the first bad one.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& recipeDir);
/// Renders the recipes into `outDir` with bank.json, removing WAV files no recipe makes any more.
BuildResult BuildBank(const std::vector<Recipe>& recipes, const std::filesystem::path& outDir);

}  // namespace sea::synth
