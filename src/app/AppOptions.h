#pragma once
// The command line of the seaside binary.
#include <optional>
#include <string>
#include <vector>

#include "platform/input/ReplayScript.h"

namespace seaside {

/// The longest run the command line asks for: 24 hours of game time (a replay's steps have the
/// same bound), so that a headless run always ends.
constexpr double kMaxRunSeconds = sea::ReplayScript::kMaxSeconds;
constexpr long kMaxRunFrames = 24L * 3600 * 60;

struct AppOptions {
    bool headless = false;
    bool check = false;
    std::string scene;        // empty: the first scene of the build list
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string replay;
    std::string trace;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    std::string content;      // empty: the content folder beside the binary
    std::string dataDir;
    std::string channel;
    std::string promotionUrl;  // empty: promotion offline; "publisher": the publisher's servers
    std::optional<unsigned> seed;
};

/// Parses argv. On a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text printed with a bad argument.
const char* AppUsage();

}  // namespace seaside
