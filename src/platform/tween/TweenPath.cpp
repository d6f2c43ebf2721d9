/*
 * Turns a list of points into a table of cumulative lengths, then uses it to convert a fraction of
 * the distance into a position. Build fills the table by sampling SegmentPoint; At searches it and
 * calls SegmentPoint again with the segment and local parameter it found.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace sea {

namespace {
constexpr int kCurveSamples = 16;  // per segment, for the arc-length table of curved paths
}

void TweenPath::Build(std::vector<Vec3> points, PathType type) {
    points_ = std::move(points);
    type_ = type;
    samplesPerSegment_ = type == PathType::CatmullRom ? kCurveSamples : 1;
    lengths_.clear();
    // With fewer than two points the table stays empty, Length is 0 and At returns the lone point.
    if (points_.size() < 2) return;
    lengths_.push_back(0.0f);
    Vec3 previous = points_.front();
    for (size_t seg = 0; seg + 1 < points_.size(); ++seg) {
        for (int j = 1; j <= samplesPerSegment_; ++j) {
            const Vec3 p = SegmentPoint(seg, float(j) / float(samplesPerSegment_));
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            previous = p;
        }
    }
}

Vec3 TweenPath::SegmentPoint(size_t segment, float s) const {
    const Vec3& p1 = points_[segment];
    const Vec3& p2 = points_[segment + 1];
    // Returning the stored points keeps joints and ends free of rounding error.
    if (s <= 0.0f) return p1;
    if (s >= 1.0f) return p2;
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * s;
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const Vec3& p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vec3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const float s2 = s * s, s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

Vec3 TweenPath::At(float fraction) const {
    if (points_.empty()) return {};
    if (fraction <= 0.0f || points_.size() < 2) return fraction >= 1.0f ? points_.back() : points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float total = Length();
    // All points coincide, so there is no distance to divide up.
    if (total <= 0.0f) return points_.back();
    const float want = fraction * total;
    // First sample at or beyond the wanted length; interpolate within the sample before it.
    const size_t k = size_t(std::lower_bound(lengths_.begin(), lengths_.end(), want) - lengths_.begin());
    // Linear points at x = 0, 1 and 4 give the table 0, 1, 4. Fraction 0.5 wants 2, so k = 2, i =
    // 1, within = 1/3 and the result is x = 2.
    const size_t i = std::clamp<size_t>(k, 1, lengths_.size() - 1) - 1;
    const float span = lengths_[i + 1] - lengths_[i];
    const float within = span > 0.0f ? (want - lengths_[i]) / span : 0.0f;
    // On a curve, i = 20 means segment 1, sample 4, so s = (4 + within) / 16.
    const size_t segment = i / size_t(samplesPerSegment_);
    const float s = (float(i % size_t(samplesPerSegment_)) + within) / float(samplesPerSegment_);
    return SegmentPoint(segment, s);
}

}  // namespace sea
