#pragma once
// A tween of one value from a start (read when the tween begins) to an end, with relative,
// from, loop and shortest-angle handling. Subclasses say how the value is read and written.
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

namespace sea {

template <class T>
class ValueTween : public Tween {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color> || std::is_same_v<T, Quat>,
                  "tweens animate float, Vec2, Vec3, Color or Quat values");

public:
    /// The target jumps to the given value (or current + value when relative) at once and the
    /// tween runs back to the value it had. Only before the tween starts.
    void From(bool relative) override {
        if (IsStarted()) {
            Log::Error("Tween: From after the tween started has no effect");
            return;
        }
        const T current = Read();
        start_ = relative ? tweenvalue::Add(current, value_) : value_;
        end_ = current;
        fromApplied_ = true;
        Write(start_);
    }
    /// Euler angles: each angle of the end is moved within 180 degrees of the start when the tween
    /// begins, so the turn takes the shorter way round.
    void SetShortestAngles(bool shortest) { shortest_ = shortest; }
    /// The start value (valid once started or after From).
    const T& StartValue() const { return start_; }
    /// The end value of the first loop (valid once started or after From).
    const T& EndValue() const { return end_; }

protected:
    ValueTween(T value, float duration) : Tween(duration), value_(value) {}

    virtual T Read() = 0;
    virtual void Write(const T& value) = 0;

    void Begin() override {
        if (!fromApplied_) {
            start_ = Read();
            end_ = relative_ ? tweenvalue::Add(start_, value_) : value_;
        }
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>) {
            if (shortest_) end_ = tweenvalue::Shortest(start_, end_);
        }
        change_ = tweenvalue::Delta(start_, end_);
    }
    void Rewind() override { Write(start_); }

    /// The value at a position: eased progress through the loop, offset for incremental loops.
    T ValueAt(float position, bool atEnd) const {
        const Phase p = PhaseAt(position, atEnd);
        const float e = Eased(p.t);
        if (GetLoopType() == LoopType::Incremental && p.loop > 0) {
            const T offset = tweenvalue::Repeat(change_, p.loop);
            return tweenvalue::Mix(tweenvalue::Add(start_, offset), tweenvalue::Add(end_, offset), e);
        }
        return tweenvalue::Mix(start_, end_, e);
    }

    T start_{};
    T end_{};
    T value_{};
    T change_{};
    bool shortest_ = false;
};

}  // namespace sea
