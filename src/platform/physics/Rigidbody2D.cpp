/*
 * Ties a body component to the physics step: it signs on with Physics2D when enabled and off when
 * disabled, and Integrate lends its fields to a RigidBodyState for the arithmetic.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Node.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void Rigidbody2D::Integrate(float dt, Vec2 gravity) {
    RigidBodyState state{velocity_, gravityScale_, bodyType_};
    const Vec3 p = GetNode().Position();
    const Vec2 moved = state.Integrate(p.xy(), dt, gravity);
    // The state is a copy, so the new velocity must be stored back or a falling body would never
    // gather speed.
    velocity_ = state.velocity;
    // A body that did not move leaves its node untouched; z passes through as it was.
    if (!(moved == p.xy())) GetNode().SetPosition({moved, p.z});
}

void Rigidbody2D::OnEnabled() {
    if (Physics2D* physics = Physics2D::TryGet()) physics->AddBody(*this);
}

void Rigidbody2D::OnDisabled() {
    if (Physics2D* physics = Physics2D::TryGet()) physics->RemoveBody(*this);
}

void Rigidbody2D::Register(TypeRegistry& r) {
    r.Add<Rigidbody2D, Component>("Rigidbody2D")
        .Field("velocity", &Rigidbody2D::velocity_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("bodyType", &Rigidbody2D::bodyType_)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
}

}  // namespace sea
