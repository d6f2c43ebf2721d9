#pragma once
// the target-check variants and the item actions

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the target-check variants and the item actions with their scene-data fields and callable methods.
void RegisterDragVariants(sea::TypeRegistry& r);

}  // namespace seaside
