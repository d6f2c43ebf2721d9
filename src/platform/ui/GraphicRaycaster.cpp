/*
 * Enters the marker in the type registry; it has no scene fields.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/reflect/TypeRegistry.h"

namespace sea {

void GraphicRaycaster::Register(TypeRegistry& registry) {
    registry.Add<GraphicRaycaster, Component>("GraphicRaycaster");
}

}  // namespace sea
