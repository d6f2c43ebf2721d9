#pragma once
// The dress-up registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the dress-up model, zoom, controller, builder, grids and buttons with their
/// scene-data fields and callable methods (bases first).
void RegisterDressUp(sea::TypeRegistry& r);

}  // namespace seaside
