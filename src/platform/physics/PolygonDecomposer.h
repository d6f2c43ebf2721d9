#pragma once
// Splits a simple polygon (convex or concave, either winding) into convex pieces, once, when a
// polygon collider is set up: ear clipping, then neighbouring triangles merged while they stay convex.
#include <span>
#include <string>
#include <vector>

#include "platform/physics/ConvexPolygon.h"

namespace sea {

class PolygonDecomposer {
  public:
    struct Result {
        std::vector<ConvexPolygon> pieces;  // counter-clockwise, each of positive area
        std::string error;                  // empty on success; else why the outline was not usable as given
    };

    /// Decomposes the outline. Repeated and collinear points are dropped. Fewer than three usable
    /// points give no pieces and an error; a self-intersecting outline gives an error and a rough cover
    /// (the ears found, then a fan over the rest) so that the collider still roughly works.
    static Result Decompose(std::span<const Vec2> outline);
};

}  // namespace sea
