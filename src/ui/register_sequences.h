#pragma once
// The interactive sequences, their steps and the move path registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the sequence manager, every generic step (base first) and the move path with their
/// scene-data fields and callable methods.
void RegisterSequences(sea::TypeRegistry& r);

}  // namespace seaside
