#pragma once
// The cross-promotion subsystem's registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the promotion components with their scene-data fields and methods.
void RegisterPromotion(sea::TypeRegistry& r);

}  // namespace seaside
