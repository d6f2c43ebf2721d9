#pragma once
// The little sister's victory dance: she jumps from one dance position to the next, round and
// round, with a star burst at every landing place, while her arms swing four times a second.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Lv1MeiMeiVictory : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds of one arm swing.
    static constexpr float kSwing = 0.125f;

    /// The dance positions, visited in order.
    std::vector<sea::Ref<sea::Node>> posList;
    sea::Ref<sea::Node> armLeft;
    sea::Ref<sea::Node> armRight;
    /// The position she is at; -1 before the first jump.
    int index = -1;
    /// Height of a jump in world units.
    float power = 1;
    /// Seconds of a jump.
    float duration = 1;

    /// Starts the dance with a laugh.
    void Play();
    /// Starts the round again from the first position.
    void JumpRestart();
    /// Jumps to the next position (or starts the round again after the last).
    void Jump2Next();
    /// Starts the endless swing of both arms, replacing a swing under way.
    void ArmShake();
    /// Running arm-swing tweens (0 or 2).
    int ShakeTweens() const { return int(leftShake_.IsActive()) + int(rightShake_.IsActive()); }

  private:
    sea::TweenRef leftShake_, rightShake_, jump_, leftWave_;
    bool warnedEmpty_ = false;
};

}  // namespace seaside
