#pragma once
// One animated property of one node in a keyframe clip: the node (a path below the animated
// node, "" for the node itself), the property and its keys. Scene data:
//   {"property": "position", "path": "Tail", "interpolation": "Linear",
//    "keys": [[0, [0, 0]], [0.5, [0, 12]], {"time": 1, "value": [0, 0]}]}
// Values by property: position [x, y] or [x, y, z] (local position; a node with a UI rectangle
// moves its anchored position); rotation a number (degrees about z, beyond 360 allowed);
// scale a number (x and y) or [x, y(, z)]; color a colour; alpha a number; sprite a picture
// path; active true or false. Sprite and active keys hold until the next key.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/ui/SpriteRef.h"

namespace sea {

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };
enum class KeyInterpolation { Linear, Step, Smooth };

template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::pair<const char*, AnimatedProperty> entries[] = {
        {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
        {"active", AnimatedProperty::Active}};
};

template <>
struct EnumNames<KeyInterpolation> {
    static constexpr std::pair<const char*, KeyInterpolation> entries[] = {
        {"Linear", KeyInterpolation::Linear},
        {"Step", KeyInterpolation::Step},
        {"Smooth", KeyInterpolation::Smooth}};
};

/// One key: its time in the clip and its value (numbers, or a picture path for sprite keys).
struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    SpriteRef sprite;  // sprite keys only
};

class AnimationTrack {
  public:
    /// The animated node: a path below the animation's node, "" for that node itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// How values blend between keys (sprite and active keys always hold).
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    /// How many numbers each key carries (2 or 3 for position, 1 to 3 for scale ...).
    int components = 1;

    /// Keys in any order; they are sorted by time.
    void SetKeys(std::vector<AnimationKey> keys);
    /// The keys in time order.
    const std::vector<AnimationKey>& Keys() const { return keys_; }
    /// The last key's time (0 without keys).
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    /// Blends the values at time t into out[0..components), held before the first and after the
    /// last key; false without keys.
    bool Sample(float t, float out[4]) const;
    /// The key in force at time t (the last one at or before it, else the first); -1 without keys.
    int KeyAt(float t) const;
    /// Whether keys hold until the next one instead of blending.
    bool Stepped() const;

  private:
    std::vector<AnimationKey> keys_;
};

template <>
struct FieldTraits<AnimationTrack> {
    static bool Read(const json& j, AnimationTrack& out, RefResolver& r, std::string& why);
    static json Write(const AnimationTrack& v);
};

}  // namespace sea
