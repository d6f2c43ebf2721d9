/*
 * Registers a component type by name, without fields or methods.
 */
#include "levels/level2/Lv2StarMove.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void Lv2StarMove::Register(sea::TypeRegistry& r) { r.Add<Lv2StarMove, sea::Component>("Lv2StarMove"); }

}  // namespace seaside
