#pragma once
// The one vertex format every backend draws.
#include "platform/core/Math.h"

namespace sea {

/// A corner of a triangle. pos is in output pixels from the top left; color is a 0..1 tint with
/// straight (not premultiplied) alpha, multiplied with the texel; uv is 0..1 over the texture.
struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

}  // namespace sea
