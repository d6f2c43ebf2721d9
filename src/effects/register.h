#pragma once
// The scene effects registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the particle service, the trails, the ambient motion and position fixers with
/// their scene-data fields and callable methods (bases first).
void RegisterEffects(sea::TypeRegistry& r);

}  // namespace seaside
