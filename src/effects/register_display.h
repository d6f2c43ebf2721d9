#pragma once
// the item display animations

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the item display animations, the look swap and the take-into-a-slot reaction with
/// their scene-data fields and callable methods (bases first).
void RegisterDisplayAnims(sea::TypeRegistry& r);

}  // namespace seaside
