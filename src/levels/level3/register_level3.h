#pragma once
// the third level's own components

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the third level's components with their scene-data fields and callable methods.
void RegisterLevel3(sea::TypeRegistry& r);

}  // namespace seaside
