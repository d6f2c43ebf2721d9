#pragma once
// The registration list of the progress store and the sound facade.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the component types of the progress store and the sound facade with their
/// fields and methods.
void RegisterProgressAndSound(sea::TypeRegistry& r);

}  // namespace seaside
