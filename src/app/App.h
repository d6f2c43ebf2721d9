#pragma once
// Boots the engine on the command line's options, runs the frame loop in a window or headless,
// and shuts down. Exit codes: 0 normal end, 2 bad argument or broken scene, 3 broken replay.
#include "app/AppOptions.h"

namespace seaside {

class App {
public:
    /// Runs the whole program; returns the process exit code.
    static int Run(const AppOptions& options, const char* argv0);
};

/// The content folder beside the running binary.
std::string DefaultContentRoot(const char* argv0);

}  // namespace seaside
