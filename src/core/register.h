#pragma once
// The core services' registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the core component types with their scene-data fields and callable methods (bases first).
void RegisterCore(sea::TypeRegistry& r);

}  // namespace seaside
