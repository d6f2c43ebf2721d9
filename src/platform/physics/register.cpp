/*
 * Runs the Register function of each physics type in turn. Collider2D goes first because
 * TypeRegistry logs an error for a type whose base is not registered yet.
 */
#include "platform/physics/register.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace sea {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
    PolygonCollider2D::Register(registry);
    Rigidbody2D::Register(registry);
}

}  // namespace sea
