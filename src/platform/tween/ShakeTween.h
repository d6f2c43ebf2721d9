#pragma once
// A shake of a Vec3 property: quick random moves around the start value, ending exactly on it.
// The moves are drawn from a fixed seed sequence, so runs repeat.
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShapes.h"

namespace sea {

template <class Getter, class Setter>
class ShakeTween final : public Tween {
public:
    /// vibrato: moves per second; randomness (0..180 degrees): how far each move strays from
    /// straight back; fadeOut: the moves shrink to nothing by the end.
    ShakeTween(Getter getter, Setter setter, Vec3 strength, float duration, int vibrato, float randomness,
               bool fadeOut)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), strength_(strength),
          segments_(tweenshape::PunchHalfSwings(vibrato, duration)), randomness_(randomness), fadeOut_(fadeOut) {}

protected:
    void Begin() override {
        start_ = static_cast<Vec3>(get_());
        points_ = tweenshape::ShakePoints(strength_, segments_, randomness_, fadeOut_, tweenshape::NextShakeSeed());
    }
    void Render(float position, bool atEnd) override {
        if (atEnd) {
            set_(start_);
            return;
        }
        set_(start_ + tweenshape::ShakeAt(points_, Eased(PhaseAt(position, atEnd).t)));
    }
    void Rewind() override { set_(start_); }

private:
    Getter get_;
    Setter set_;
    Vec3 strength_;
    int segments_;
    float randomness_;
    bool fadeOut_;
    Vec3 start_{};
    std::vector<Vec3> points_;
};

}  // namespace sea
