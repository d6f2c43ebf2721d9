#pragma once
// The registration lists: every component type of every subsystem, and the engine modules
// the app hooks in.
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace sea {
class EngineHost;
class InputModule;
}

namespace seaside {

/// Registers every component type (engine layer first, then the game's subsystems, in order).
void RegisterAllTypes();
/// The modules a run keeps alive between boot and shutdown.
struct RunModules {
    std::unique_ptr<sea::InputModule> input;
    RunModules();
    ~RunModules();
    RunModules(RunModules&&) noexcept;
    RunModules& operator=(RunModules&&) noexcept;
};

/// Hooks the drawing and game modules into the host before it boots.
void InstallModules(sea::EngineHost& host, const AppOptions& options);
/// Points promotion at the servers the command line names: empty leaves it offline, "publisher"
/// picks the publisher's addresses, anything else is one base for every server.
void ConfigurePromotion(const std::string& promotionUrl);
/// Starts input: window events, and scripted input with --replay; false (logged) when the
/// replay file is broken.
bool StartInput(sea::EngineHost& host, const AppOptions& options, RunModules& modules);

}  // namespace seaside
