#pragma once
// The physics subsystem's registration list.

namespace sea {

class TypeRegistry;

/// Registers the collider and rigid body types with their fields and methods (bases first).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace sea
