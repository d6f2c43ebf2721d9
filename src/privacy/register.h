#pragma once
// The privacy subsystem's registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the privacy gate, the policy viewers and the privacy buttons.
void RegisterPrivacy(sea::TypeRegistry& r);

}  // namespace seaside
