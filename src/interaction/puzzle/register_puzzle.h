#pragma once
// The building puzzle registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the puzzle controller, its pieces and piece buttons, the start area, the operating
/// arm with its knob, and the bin.
void RegisterPuzzle(sea::TypeRegistry& r);

}  // namespace seaside
