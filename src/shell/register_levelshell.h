#pragma once
// The registration list of the level shell: victory and failure views, scene change, back key
// and the start view's more-games switch.
namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the level shell's component types with their fields and methods.
void RegisterLevelShell(sea::TypeRegistry& r);

}  // namespace seaside
