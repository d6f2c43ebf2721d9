#include "platform/widgets/register.h"

#include "platform/reflect/TypeRegistry.h"

namespace sea {

void RegisterWidgets(TypeRegistry& registry) { (void)registry; }

}  // namespace sea
