#pragma once
// The UI views and screen fitting registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the view displays, the panel entry points and the screen-fitting components with
/// their scene-data fields and callable methods (bases first).
void RegisterUi(sea::TypeRegistry& r);

}  // namespace seaside
