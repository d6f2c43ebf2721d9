#include "core/MathVector2.h"

#include <cmath>

namespace seaside {

namespace {

// Works in doubles: the triangle's height by Heron's formula loses everything in floats for
// points close to the line.
double SegmentDistance(double px, double py, double sx, double sy, double ex, double ey) {
    constexpr double kTiny = 1e-6;
    const double a = std::hypot(ex - sx, ey - sy);
    const double b = std::hypot(px - sx, py - sy);
    const double c = std::hypot(px - ex, py - ey);
    if (b <= kTiny || c <= kTiny) return 0;
    if (a <= kTiny || c * c >= a * a + b * b) return b;
    if (b * b >= a * a + c * c) return c;
    const double p = (a + b + c) / 2;
    // A point on the line rounds the product to a hair below zero: that is a height of 0.
    const double product = p * (p - a) * (p - b) * (p - c);
    const double area = product > 0 ? std::sqrt(product) : 0;
    return 2 * area / a;
}

}  // namespace

float MathVector2::PointToLineDistanceSegment(sea::Vec2 pointPos, sea::Vec2 lineStartPos,
                                              sea::Vec2 lineEndPos) {
    return float(
        SegmentDistance(pointPos.x, pointPos.y, lineStartPos.x, lineStartPos.y, lineEndPos.x, lineEndPos.y));
}

float MathVector2::PointToLineDistanceSegment(Point pointPos, Point lineStartPos, Point lineEndPos) {
    return float(
        SegmentDistance(pointPos.x, pointPos.y, lineStartPos.x, lineStartPos.y, lineEndPos.x, lineEndPos.y));
}

}  // namespace seaside
