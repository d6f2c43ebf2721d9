#pragma once
// A path through points, straight or Catmull-Rom, walked at constant speed by arc length.
#include <vector>

#include "platform/core/Math.h"

namespace sea {

enum class PathType {
    Linear,      ///< straight segments between the points
    CatmullRom,  ///< a smooth curve through every point
};

class TweenPath {
public:
    /// Builds the path through points (the first is where it starts); any count >= 1.
    void Build(std::vector<Vec3> points, PathType type);
    /// The point at a fraction of the length; 0 and 1 give the first and last point exactly.
    Vec3 At(float fraction) const;
    /// Arc length (curves measured by sampling).
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    /// The points it passes through, the start first.
    const std::vector<Vec3>& Points() const { return points_; }

private:
    /// The point at s in [0, 1] of a segment (between points_[segment] and points_[segment + 1]).
    Vec3 SegmentPoint(size_t segment, float s) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // arc length at each sample, sample 0 = 0
    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
};

}  // namespace sea
