#pragma once
// The tutorial guides, trigger checks and step completion registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the guide, the hint components, the trigger activation and the step completion
/// components with their scene-data fields and callable methods.
void RegisterGuides(sea::TypeRegistry& r);

}  // namespace seaside
