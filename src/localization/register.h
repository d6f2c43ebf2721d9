#pragma once
// The localization's registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the language and localized-node components with their scene-data fields and methods.
void RegisterLocalization(sea::TypeRegistry& r);

}  // namespace seaside
