#pragma once
// Registration of the drag-item component types.
namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers every drag-item component type with its scene fields and callable methods.
void RegisterInteraction(sea::TypeRegistry& r);

}  // namespace seaside
