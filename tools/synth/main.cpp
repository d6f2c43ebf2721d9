// seaside_synth RECIPE_DIR OUT_DIR: renders the sound recipes into WAV files and bank.json.
#include <cstdio>
#include <exception>

#include "BankBuilder.h"

// Reads the recipes, builds the bank in the output directory and prints the totals. Exit code 2
// means a wrong argument count and 1 an exception, whose text goes to stderr, so a calling script
// can tell them apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seaside_synth RECIPE_DIR OUT_DIR\n");
        return 2;
    }
    try {
        const auto recipes = sea::synth::ReadRecipes(argv[1]);
        const auto result = sea::synth::BuildBank(recipes, argv[2]);
        std::printf("seaside_synth: %zu recipes, %zu clips, %.1f s, %.2f MB\n", recipes.size(),
                    result.files.size(), result.seconds, double(result.bytes) / (1024.0 * 1024.0));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seaside_synth: %s\n", e.what());
        return 1;
    }
}
