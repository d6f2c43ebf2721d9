#include "platform/host/register.h"

#include "platform/physics/register.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void RegisterEngineTypes(TypeRegistry& registry) { RegisterPhysicsTypes(registry); }

}  // namespace sea
