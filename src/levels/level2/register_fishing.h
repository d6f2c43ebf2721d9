#pragma once
// the fishing components of the second level

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the fishing components of the second level with their scene-data fields and callable methods.
void RegisterLevel2Fishing(sea::TypeRegistry& r);

}  // namespace seaside
