/*
 * Parses the arguments after the program name and returns App::Run's result as the exit code; bad
 * arguments print the error and usage and give 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = seaside::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "seaside: %s\n%s", error.c_str(), seaside::AppUsage());
        return 2;
    }
    return seaside::App::Run(*options, argv[0]);
}
