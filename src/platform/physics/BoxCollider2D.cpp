/*
 * Describes the box collider to the type registry, exposing its size field.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/reflect/TypeRegistry.h"

namespace sea {

void BoxCollider2D::Register(TypeRegistry& r) {
    r.Add<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size_);
}

}  // namespace sea
