#pragma once
// A keyframed curve: cubic Hermite segments between keys, constant before the first key and
// after the last. Used for custom easings set from scene data.
#include <vector>

namespace sea {

/// One key of a curve: value at a time, with the slopes arriving at and leaving the key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (keys at equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A smooth step from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The value at a time; an empty curve is 0 everywhere, a single key is constant.
    float Evaluate(float time) const;
    /// The curve as an easing: progress in [0, 1] maps to the times 0 .. last key time.
    float EvaluateAsEase(float progress) const;

    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    /// Adds a key in time order.
    void AddKey(const Keyframe& key);
    /// True without keys (such a curve is refused as an easing).
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace sea
