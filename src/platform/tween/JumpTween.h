#pragma once
// A jump of a Vec3 position: a straight (eased) move to the end, with `jumps` arcs of the
// given height added on y, evenly spaced in time. Lands exactly on the end value.
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShapes.h"
#include "platform/tween/TweenValue.h"

namespace sea {

template <class Getter, class Setter>
class JumpTween final : public Tween {
public:
    /// height in the property's units; jumps below 1 count as 1.
    JumpTween(Getter getter, Setter setter, Vec3 end, float height, int jumps, float duration)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), value_(end), height_(height),
          jumps_(jumps < 1 ? 1 : jumps) {}

protected:
    void Begin() override {
        start_ = static_cast<Vec3>(get_());
        end_ = relative_ ? start_ + value_ : value_;
    }
    void Render(float position, bool atEnd) override {
        const Phase p = PhaseAt(position, atEnd);
        Vec3 a = start_, b = end_;
        if (GetLoopType() == LoopType::Incremental && p.loop > 0) {
            const Vec3 offset = (end_ - start_) * float(p.loop);
            a += offset;
            b += offset;
        }
        Vec3 v = tweenvalue::Mix(a, b, Eased(p.t));
        v.y += height_ * tweenshape::JumpArc(p.t, jumps_);
        set_(v);
    }
    void Rewind() override { set_(start_); }

private:
    Getter get_;
    Setter set_;
    Vec3 value_;
    Vec3 start_{};
    Vec3 end_{};
    float height_;
    int jumps_;
};

}  // namespace sea
