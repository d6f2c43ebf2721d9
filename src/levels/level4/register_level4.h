#pragma once
// the components of the fourth level: the task part and the flare part

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the fourth level's components with their scene-data fields and callable methods.
void RegisterLevel4(sea::TypeRegistry& r);

}  // namespace seaside
