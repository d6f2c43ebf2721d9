#pragma once
// The advertising subsystem's registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the ad components with their scene-data fields and callable methods.
void RegisterAds(sea::TypeRegistry& r);

}  // namespace seaside
