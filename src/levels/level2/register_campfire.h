#pragma once
// the campfire and meal components of the second level

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the campfire and meal components of the second level with their scene-data fields and callable methods.
void RegisterLevel2Campfire(sea::TypeRegistry& r);

}  // namespace seaside
