#pragma once
// The effects subsystem's registration list.

namespace sea {

class TypeRegistry;

/// Registers line renderers, particle systems and keyframe animations (after the drawing base
/// type, which it registers itself when the UI list has not yet done so).
void RegisterFx(TypeRegistry& registry);

}  // namespace sea
