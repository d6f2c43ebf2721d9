#pragma once
// A turn added to a rotation about its own axes: rotation = start * Euler(turn * progress).
// Always relative; a turn of 180 degrees or more keeps its direction (no shortest path).
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace sea {

template <class Getter, class Setter>
class AxisAddTween final : public Tween {
public:
    /// turnDegrees: Euler angles of the whole turn.
    AxisAddTween(Getter getter, Setter setter, Vec3 turnDegrees, float duration)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), turn_(turnDegrees) {}

protected:
    void Begin() override { start_ = static_cast<Quat>(get_()); }
    void Render(float position, bool atEnd) override {
        const Phase p = PhaseAt(position, atEnd);
        float amount = Eased(p.t);
        if (GetLoopType() == LoopType::Incremental) amount += float(p.loop);
        set_(amount == 0.0f ? start_ : (start_ * Quat::Euler(turn_ * amount)).Normalized());
    }
    void Rewind() override { set_(start_); }

private:
    Getter get_;
    Setter set_;
    Vec3 turn_;
    Quat start_{};
};

}  // namespace sea
