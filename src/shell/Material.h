#pragma once
// The material a per-camera fade draws over the camera's image: one colour, shared by the loader
// that sets it and every camera fade that draws it. Scene data writes {"color": [r, g, b, a]}.
#include <memory>

#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace seaside {

class Material {
  public:
    /// The colour drawn over the whole view (alpha included).
    sea::Color color{0, 0, 0, 0};
};

}  // namespace seaside

/// A material field: null for none, or an object with an optional "color".
template <>
struct sea::FieldTraits<std::shared_ptr<seaside::Material>> {
    static bool Read(const json& j, std::shared_ptr<seaside::Material>& out, RefResolver& r,
                     std::string& why);
    static json Write(const std::shared_ptr<seaside::Material>& m);
};
