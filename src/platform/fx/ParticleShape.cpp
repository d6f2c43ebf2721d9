/*
 * Picks a random start point and direction for one particle. Point, Box and Edge keep the default
 * straight-up direction, Cone and Circle tie theirs to the start point, and randomDirection
 * replaces either at the end.
 */
#include "platform/fx/ParticleShape.h"

#include <cmath>

namespace sea {

namespace {
Vec3 Direction(float degreesFromX) {
    const float a = degreesFromX * kDeg2Rad;
    return {std::cos(a), std::sin(a), 0};
}
}  // namespace

ParticleShape::Sample ParticleShape::Draw(ParticleRandom& rng) const {
    Sample s{{0, 0, 0}, {0, 1, 0}};
    switch (type) {
        case ParticleShapeType::Point:
            break;
        case ParticleShapeType::Cone: {
            // One draw across the base: the outer points fly out at the full angle, like a cone.
            const float u = rng.Range(-1.0f, 1.0f);
            s.position = {u * radius, 0, 0};
            // With angle 25, u = 1 gives 65 degrees (leaning right), u = -1 gives 115 and u = 0
            // straight up.
            s.direction = Direction(90.0f - u * angle);
            break;
        }
        case ParticleShapeType::Circle: {
            const float a = rng.Range(0.0f, arc);
            // Thickness 1 gives inner 0, the whole disc; thickness 0 gives inner 1, so r is the
            // full radius.
            const float inner = 1.0f - Clamp01(radiusThickness);
            // Uniform over the ring's area.
            const float r = radius * std::sqrt(Lerp(inner * inner, 1.0f, rng.Value()));
            s.direction = Direction(a);
            s.position = s.direction * r;
            break;
        }
        case ParticleShapeType::Box:
            s.position = {rng.Range(-0.5f, 0.5f) * boxSize.x, rng.Range(-0.5f, 0.5f) * boxSize.y,
                          rng.Range(-0.5f, 0.5f) * boxSize.z};
            break;
        case ParticleShapeType::Edge:
            s.position = {rng.Range(-1.0f, 1.0f) * radius, 0, 0};
            break;
    }
    // Drawn last, so turning it on leaves this sample's position as it was.
    if (randomDirection) s.direction = Direction(rng.Range(0.0f, 360.0f));
    return s;
}

}  // namespace sea
