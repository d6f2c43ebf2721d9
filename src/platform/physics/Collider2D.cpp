/*
 * Ties a collider's enabled state to its membership in Physics2D and answers point tests. With no
 * Physics2D present, enabling and disabling do nothing and point tests build the shape afresh.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Node.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void Collider2D::OnEnabled() {
    if (Physics2D* physics = Physics2D::TryGet()) physics->AddCollider(*this);
}

void Collider2D::OnDisabled() {
    if (Physics2D* physics = Physics2D::TryGet()) physics->RemoveCollider(*this);
}

WorldShape Collider2D::CurrentShape() const {
    return WorldShape(BuildShape(), GetNode().WorldMatrix());
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (Physics2D* physics = Physics2D::TryGet(); physics && proxy_) {
        // The stored shape may lag behind the node, so it is synced before it is read. The cast is
        // needed because this query is const.
        physics->SyncCollider(const_cast<Collider2D&>(*this));
        return physics->World().Shape(proxy_).Contains(worldPoint);
    }
    return CurrentShape().Contains(worldPoint);
}

void Collider2D::Register(TypeRegistry& r) {
    r.Add<Collider2D, Component>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_)
        .Method("SetTrigger", &Collider2D::SetTrigger);
}

}  // namespace sea
