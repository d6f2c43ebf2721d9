#pragma once

namespace sea {

class TypeRegistry;

/// Registers the UI and scene-drawing types for scene data, base types first.
void RegisterUi(TypeRegistry& registry);

}  // namespace sea
