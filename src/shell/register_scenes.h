#pragma once
// The registration list of the start and map scenes' components and the zoom controller.
namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the start, map and boot components with their fields and methods (bases first).
void RegisterShellScenes(sea::TypeRegistry& r);

}  // namespace seaside
