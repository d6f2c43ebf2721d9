/*
 * Fills the registry module by module, with the UI before the effects so that RegisterFx finds the
 * drawing base already present.
 */
#include "platform/host/register.h"

#include "platform/fx/register.h"
#include "platform/physics/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/register.h"
#include "platform/widgets/register.h"

namespace sea {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterPhysicsTypes(registry);
    RegisterUi(registry);
    RegisterWidgets(registry);
    RegisterFx(registry);
}

}  // namespace sea
