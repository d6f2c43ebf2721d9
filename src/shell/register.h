#pragma once
// The app shell's registration list (scene loader, transitions, loading indicators, bars).

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the shell's component types with their scene-data fields and callable methods (bases first).
void RegisterShell(sea::TypeRegistry& r);

}  // namespace seaside
