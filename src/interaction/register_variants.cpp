#include "interaction/register_variants.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterDragVariants(sea::TypeRegistry&) {}

}  // namespace seaside
