#include "levels/level2/register_fishing.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLevel2Fishing(sea::TypeRegistry&) {}

}  // namespace seaside
