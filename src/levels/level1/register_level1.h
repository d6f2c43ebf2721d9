#pragma once
// The Level 1 registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the beach's surf, the sand pile and its tools, the shaping part, its progress bars,
/// the level's end and the little sister's dance.
void RegisterLevel1(sea::TypeRegistry& r);

}  // namespace seaside
