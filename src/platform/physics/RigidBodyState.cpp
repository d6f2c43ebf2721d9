/*
 * Moves a position through one time step and updates the stored velocity on the way.
 */
#include "platform/physics/RigidBodyState.h"

#include <cmath>

namespace sea {

Vec2 RigidBodyState::Integrate(Vec2 position, float dt, Vec2 gravity) {
    // Written as !(dt > 0) so that NaN is refused too.
    if (bodyType == BodyType::Static || !(dt > 0) || !std::isfinite(dt)) return position;
    if (bodyType == BodyType::Dynamic) velocity += gravity * (gravityScale * dt);
    return position + velocity * dt;
}

}  // namespace sea
