#pragma once
// A punch of a Vec3 property: it swings towards start + punch, oscillates with decreasing
// amplitude and ends exactly at the start value.
#include <algorithm>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShapes.h"

namespace sea {

template <class Getter, class Setter>
class PunchTween final : public Tween {
public:
    /// vibrato: swings per second; elasticity in [0, 1]: how far it swings back past the start.
    PunchTween(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato, float elasticity)
        : Tween(duration),
          get_(std::move(getter)),
          set_(std::move(setter)),
          punch_(punch),
          halfSwings_(tweenshape::PunchHalfSwings(vibrato, duration)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Begin() override { start_ = static_cast<Vec3>(get_()); }
    void Render(float position, bool atEnd) override {
        if (atEnd) {
            set_(start_);
            return;
        }
        const Phase p = PhaseAt(position, atEnd);
        set_(start_ + punch_ * tweenshape::Punch(Eased(p.t), halfSwings_, elasticity_));
    }
    void Rewind() override { set_(start_); }

private:
    Getter get_;
    Setter set_;
    Vec3 punch_;
    Vec3 start_{};
    int halfSwings_;
    float elasticity_;
};

}  // namespace sea
