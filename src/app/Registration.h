#pragma once
// The registration lists: every component type of every subsystem, and the engine modules
// the app hooks in.
#include "app/AppOptions.h"

namespace sea {
class EngineHost;
}

namespace seaside {

/// Registers every component type (engine layer first, then the game's subsystems, in order).
void RegisterAllTypes();
/// Hooks the drawing, input and game modules into the host before it boots.
void InstallModules(sea::EngineHost& host, const AppOptions& options);
/// Starts scripted input (--replay) or window input; false (logged) when the replay is broken.
bool StartInput(sea::EngineHost& host, const AppOptions& options);

}  // namespace seaside
