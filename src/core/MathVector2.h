#pragma once
// Distances between points and segments in the plane.
#include "core/Point.h"
#include "platform/core/Math.h"

namespace seaside {

class MathVector2 {
  public:
    /// Distance from a point to the segment lineStartPos-lineEndPos; never NaN, 0 on an end point,
    /// the distance to the start for a segment of no length.
    static float PointToLineDistanceSegment(sea::Vec2 pointPos, sea::Vec2 lineStartPos, sea::Vec2 lineEndPos);
    /// The same on integer points.
    static float PointToLineDistanceSegment(Point pointPos, Point lineStartPos, Point lineEndPos);
};

}  // namespace seaside
