#include "interaction/register_follow.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterFollow(sea::TypeRegistry&) {}

}  // namespace seaside
