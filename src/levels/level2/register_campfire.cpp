#include "levels/level2/register_campfire.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLevel2Campfire(sea::TypeRegistry&) {}

}  // namespace seaside
