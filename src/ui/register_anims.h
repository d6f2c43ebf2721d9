#pragma once
// the idle UI animation components

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the idle UI animation components with their scene-data fields and callable methods.
void RegisterUiAnims(sea::TypeRegistry& r);

}  // namespace seaside
