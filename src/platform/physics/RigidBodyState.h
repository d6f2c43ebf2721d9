#pragma once
// The little dynamics the game needs: a body with a velocity that gravity bends. No collision
// response; contacts come from the CollisionWorld.
#include "platform/core/Math.h"

namespace sea {

/// Dynamic bodies fall and move; kinematic bodies only move by their velocity; static bodies stay put.
enum class BodyType { Dynamic, Kinematic, Static };

struct RigidBodyState {
    /// World gravity until the game sets another, in world units per second squared.
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

    Vec2 velocity;           // world units per second
    float gravityScale = 1;  // multiplies the world gravity; 0 makes the body hover
    BodyType bodyType = BodyType::Dynamic;

    /// Advances one step of `dt` seconds (semi-implicit Euler: velocity first, then position) and
    /// returns the new position. A static body, or a step that is not positive and finite, changes nothing.
    Vec2 Integrate(Vec2 position, float dt, Vec2 gravity = kDefaultGravity);
};

}  // namespace sea
