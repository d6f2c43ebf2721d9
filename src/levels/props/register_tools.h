#pragma once
// the prop controllers of the gathering: rake, tongs and net, bubbles, the sun and the two-part task

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the gathering prop controllers with their scene-data fields and callable methods.
void RegisterToolProps(sea::TypeRegistry& r);

}  // namespace seaside
