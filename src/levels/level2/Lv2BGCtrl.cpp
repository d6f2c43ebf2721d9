/*
 * Registers a component type by name, without fields or methods.
 */
#include "levels/level2/Lv2BGCtrl.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void Lv2BGCtrl::Register(sea::TypeRegistry& r) { r.Add<Lv2BGCtrl, sea::Component>("Lv2BGCtrl"); }

}  // namespace seaside
