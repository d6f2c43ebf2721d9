#pragma once
// Segment maths on 3D points: distances in the screen plane and projections onto lines.
#include "platform/core/Math.h"

namespace seaside {

class MathVector3 {
  public:
    /// Distance from a point to a segment using only x and y (see MathVector2).
    static float PointToLineDistanceSegment(sea::Vec3 pointPos, sea::Vec3 lineStartPos, sea::Vec3 lineEndPos);
    /// The foot of the perpendicular from `point` on the line through lineP1 and lineP2; lineP1
    /// when the two points coincide.
    static sea::Vec3 ProjectionOnStraightLine(sea::Vec3 point, sea::Vec3 lineP1, sea::Vec3 lineP2);
    /// The foot on the line when it lies inside the segment, else the end point nearer to it.
    static sea::Vec3 ProjectionOnLineSegment(sea::Vec3 point, sea::Vec3 lineP1, sea::Vec3 lineP2);
};

}  // namespace seaside
