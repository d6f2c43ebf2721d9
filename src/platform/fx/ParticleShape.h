#pragma once
// Where particles start and which way they fly, in the emitter's local space. The axis of the
// cone, box and edge is the local +y (up on screen); every distance is in the node's local
// units, so a shape under a canvas is in UI units.
#include "platform/core/Math.h"
#include "platform/fx/ParticleRandom.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

enum class ParticleShapeType { Point, Cone, Circle, Box, Edge };

template <>
struct EnumNames<ParticleShapeType> {
    static constexpr std::pair<const char*, ParticleShapeType> entries[] = {
        {"Point", ParticleShapeType::Point},
        {"Cone", ParticleShapeType::Cone},
        {"Circle", ParticleShapeType::Circle},
        {"Box", ParticleShapeType::Box},
        {"Edge", ParticleShapeType::Edge}};
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    /// Cone: half the opening angle in degrees; directions tilt with the start point across the base.
    float angle = 25;
    /// Cone: half the base width; Circle: radius; Edge: half the length.
    float radius = 1;
    /// Circle: 1 starts anywhere inside, 0 only on the rim.
    float radiusThickness = 1;
    /// Circle: the arc in degrees, counter-clockwise from +x.
    float arc = 360;
    /// Box: full size.
    Vec3 boxSize{1, 1, 0};
    /// Every shape: fly in a random direction instead of the shape's own.
    bool randomDirection = false;

    template <class V>
    void Reflect(V& v) {
        v("type", type);
        v("angle", angle);
        v("radius", radius);
        v("radiusThickness", radiusThickness);
        v("arc", arc);
        v("boxSize", boxSize);
        v("randomDirection", randomDirection);
    }

    struct Sample {
        Vec3 position;
        Vec3 direction;  // unit length
    };
    /// A start point and direction; the number of random draws depends only on the settings.
    Sample Draw(ParticleRandom& rng) const;
};

}  // namespace sea
