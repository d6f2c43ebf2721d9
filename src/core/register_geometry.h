#pragma once
// The geometry and scene-graph tools' registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the geometry and scene-graph component types with their scene-data fields and methods.
void RegisterGeometry(sea::TypeRegistry& r);

}  // namespace seaside
