/*
 * Describes the circle collider to the type registry, exposing its radius field.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/reflect/TypeRegistry.h"

namespace sea {

void CircleCollider2D::Register(TypeRegistry& r) {
    r.Add<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius_);
}

}  // namespace sea
