#pragma once
// the pointer-follow and gesture controls

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the pointer-follow and gesture controls with their scene-data fields and callable methods.
void RegisterFollow(sea::TypeRegistry& r);

}  // namespace seaside
