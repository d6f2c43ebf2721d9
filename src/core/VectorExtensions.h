#pragma once
// Conversions between 2D and 3D vectors in the screen plane.
#include "platform/core/Math.h"

namespace seaside {

class VectorExtensions {
  public:
    /// (v.x, v.y, 0).
    static constexpr sea::Vec3 ToV3(sea::Vec2 v) { return {v.x, v.y, 0}; }
    /// (v.x, v.y): z is dropped.
    static constexpr sea::Vec2 ToV2(sea::Vec3 v) { return {v.x, v.y}; }
};

}  // namespace seaside
