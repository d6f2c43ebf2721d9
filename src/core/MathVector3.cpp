/*
 * The distance drops z and is worked out in 2D, while both projections stay in 3D; the segment
 * projection takes the foot on the whole line and then settles for it or an end point.
 */
#include "core/MathVector3.h"

#include "core/MathVector2.h"

namespace seaside {

float MathVector3::PointToLineDistanceSegment(sea::Vec3 pointPos, sea::Vec3 lineStartPos,
                                              sea::Vec3 lineEndPos) {
    return MathVector2::PointToLineDistanceSegment(pointPos.xy(), lineStartPos.xy(), lineEndPos.xy());
}

sea::Vec3 MathVector3::ProjectionOnStraightLine(sea::Vec3 point, sea::Vec3 lineP1, sea::Vec3 lineP2) {
    const sea::Vec3 dir = lineP2 - lineP1;
    const float len2 = dir.SqrLength();
    if (len2 <= 1e-12f) return lineP1;
    // t is 0 at lineP1 and 1 at lineP2: for the line (0,0,0)-(4,0,0) and the point (3,2,0), 12 /
    // 16 = 0.75 gives (3,0,0).
    const float t = sea::Vec3::Dot(point - lineP1, dir) / len2;
    return lineP1 + dir * t;
}

sea::Vec3 MathVector3::ProjectionOnLineSegment(sea::Vec3 point, sea::Vec3 lineP1, sea::Vec3 lineP2) {
    const sea::Vec3 q = ProjectionOnStraightLine(point, lineP1, lineP2);
    const float length = sea::Vec3::Distance(lineP1, lineP2);
    const float toP1 = sea::Vec3::Distance(q, lineP1);
    const float toP2 = sea::Vec3::Distance(q, lineP2);
    // Inside the segment both distances are shorter than its length; a foot at x = 6 on 0..4 has 6
    // and 2, so lineP2 is returned.
    if (length > toP1 && length > toP2) return q;
    return toP1 > toP2 ? lineP2 : lineP1;
}

}  // namespace seaside
