#pragma once
// A body that moves its node: velocity in world units per second, bent by the world gravity times
// `gravityScale` (dynamic bodies only). Physics2D advances it at the trigger step of each frame,
// before the colliders are placed. No collision response. Removing the component stops it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RigidBodyState.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

class TypeRegistry;

template <>
struct EnumNames<BodyType> {
    static constexpr std::pair<const char*, BodyType> entries[] = {
        {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
};

class Rigidbody2D : public Component {
  public:
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    BodyType GetBodyType() const { return bodyType_; }
    void SetBodyType(BodyType type) { bodyType_ = type; }

    /// Advances the body by `dt` seconds under `gravity` and moves the node's world position.
    void Integrate(float dt, Vec2 gravity);

    /// Starts moving with the next trigger step.
    void OnEnabled() override;
    /// Stops moving at once.
    void OnDisabled() override;

    static void Register(TypeRegistry& registry);

  private:
    Vec2 velocity_;
    float gravityScale_ = 1;
    BodyType bodyType_ = BodyType::Dynamic;
};

}  // namespace sea
