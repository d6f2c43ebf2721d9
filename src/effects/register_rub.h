#pragma once
// The registration list of the rub-to-reveal pictures and switchable displays.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the rub-to-reveal picture, the switchable display and their authoring aids (after
/// the interaction list, whose drop-target base they use).
void RegisterRubEffects(sea::TypeRegistry& r);

}  // namespace seaside
