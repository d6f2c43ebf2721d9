#pragma once
// One live particle, in the space its system simulates in (local or world).
#include "platform/core/Math.h"

namespace sea {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;         // start colour; colour over lifetime multiplies it
    float size = 1;      // start size; size over lifetime multiplies it
    float rotation = 0;  // degrees, counter-clockwise
    float angularVelocity = 0;
    float age = 0;
    float lifetime = 1;

    /// 0 at birth, 1 at death.
    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

}  // namespace sea
