#pragma once
// The widgets' registration list.

namespace sea {

class TypeRegistry;

/// Registers the interactive widgets with their fields and methods (bases first).
void RegisterWidgets(TypeRegistry& registry);

}  // namespace sea
