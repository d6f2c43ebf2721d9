#pragma once
// The built-in pictures a particle can have without a sprite: flat polygons drawn in the
// particle's colour. Each is a unit mesh centred on the particle, one size across.
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

enum class ParticleLook { Square, Circle, Star, Sparkle, Drop };

template <>
struct EnumNames<ParticleLook> {
    static constexpr std::pair<const char*, ParticleLook> entries[] = {{"Square", ParticleLook::Square},
                                                                       {"Circle", ParticleLook::Circle},
                                                                       {"Star", ParticleLook::Star},
                                                                       {"Sparkle", ParticleLook::Sparkle},
                                                                       {"Drop", ParticleLook::Drop}};
};

/// Points in [-0.5, 0.5] (y up) and the triangles over them.
struct UnitMesh {
    std::vector<Vec2> points;
    std::vector<int> indices;

    /// The mesh of a look; built once, shared by every system.
    static const UnitMesh& Of(ParticleLook look);
};

}  // namespace sea
