#include "ui/register_anims.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterUiAnims(sea::TypeRegistry&) {}

}  // namespace seaside
