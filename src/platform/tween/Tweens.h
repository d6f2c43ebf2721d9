#pragma once
// Creating tweens. Each creator takes the target whose death ends the tween quietly (an empty
// Handle for none), a getter and a setter of the property, the end and the duration, and returns
// a weak handle to configure the tween with (ease, delay, loops, callbacks ...). A new tween
// starts on the next TweenManager::Update; its start value is read when it begins.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/AxisAddTween.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/SequenceRef.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRef.h"

namespace sea {

class Tweens {
    template <class G>
    using ValueOf = std::decay_t<std::invoke_result_t<G&>>;

public:
    /// Tweens a float, Vec2, Vec3, Color or Quat property (the getter's type) to an end value.
    template <class G, class S>
    static TweenRef To(Handle target, G getter, S setter, std::type_identity_t<ValueOf<G>> end, float duration) {
        using T = ValueOf<G>;
        return Add(target, std::make_unique<PropertyTween<T, G, S>>(std::move(getter), std::move(setter), end, duration));
    }

    /// Tweens Euler angles (degrees) through a getter and setter of Euler angles. Fast takes the
    /// shorter way round each axis, FastBeyond360 interpolates the angles as given, LocalAxisAdd
    /// adds the angles as a turn about the rotation's own axes.
    template <class G, class S>
    static TweenRef Rotate(Handle target, G getEuler, S setEuler, Vec3 endEuler, float duration,
                           RotateMode mode = RotateMode::Fast) {
        if (mode == RotateMode::LocalAxisAdd) {
            return AxisAdd(
                target, [g = std::move(getEuler)]() mutable { return Quat::Euler(static_cast<Vec3>(g())); },
                [s = std::move(setEuler)](const Quat& q) mutable { s(q.ToEuler()); }, endEuler, duration);
        }
        auto tween = std::make_unique<PropertyTween<Vec3, G, S>>(std::move(getEuler), std::move(setEuler), endEuler,
                                                                  duration);
        tween->SetShortestAngles(mode == RotateMode::Fast);
        return Add(target, std::move(tween));
    }

    /// Adds a turn (Euler degrees) about the rotation's own axes, through a quaternion getter and setter.
    template <class G, class S>
    static TweenRef AxisAdd(Handle target, G getRotation, S setRotation, Vec3 turnEuler, float duration) {
        return Add(target, std::make_unique<AxisAddTween<G, S>>(std::move(getRotation), std::move(setRotation),
                                                                turnEuler, duration));
    }

    /// Punches a Vec3 property towards start + punch and back to its start, oscillating
    /// `vibrato` times per second; elasticity (0..1) scales the swings back past the start.
    template <class G, class S>
    static TweenRef Punch(Handle target, G getter, S setter, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f) {
        return Add(target, std::make_unique<PunchTween<G, S>>(std::move(getter), std::move(setter), punch, duration,
                                                              vibrato, elasticity));
    }

    /// Shakes a Vec3 property around its start with `vibrato` moves per second and ends on it.
    template <class G, class S>
    static TweenRef Shake(Handle target, G getter, S setter, Vec3 strength, float duration, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true) {
        return Add(target, std::make_unique<ShakeTween<G, S>>(std::move(getter), std::move(setter), strength, duration,
                                                              vibrato, randomness, fadeOut));
    }

    /// Moves a Vec3 position to an end in `jumps` arcs of the given height (on y).
    template <class G, class S>
    static TweenRef Jump(Handle target, G getter, S setter, Vec3 end, float height, int jumps, float duration) {
        return Add(target, std::make_unique<JumpTween<G, S>>(std::move(getter), std::move(setter), end, height, jumps,
                                                             duration));
    }

    /// Moves a Vec3 position through waypoints at constant speed (relative: offsets from the start).
    template <class G, class S>
    static TweenRef Path(Handle target, G getter, S setter, std::vector<Vec3> waypoints, float duration,
                         PathType type = PathType::Linear) {
        return Add(target, std::make_unique<PathTween<G, S>>(std::move(getter), std::move(setter), std::move(waypoints),
                                                             duration, type));
    }

    /// An empty sequence to append tweens, intervals and callbacks to.
    static SequenceRef MakeSequence() {
        TweenRef r = TweenManager::Instance().Add(std::make_unique<Sequence>());
        return SequenceRef(r.Slot(), r.Generation());
    }

    /// Kills a tween; with complete it first jumps to its end and runs its completion once.
    static void Kill(TweenRef tween, bool complete = false) { tween.Kill(complete); }
    /// Kills every tween on a target (see TweenManager::KillByTarget). Returns how many.
    static int KillByTarget(Handle target, bool complete = false) {
        return TweenManager::Instance().KillByTarget(target, complete);
    }

private:
    static TweenRef Add(Handle target, std::unique_ptr<Tween> tween) {
        tween->SetTarget(target);
        return TweenManager::Instance().Add(std::move(tween));
    }
};

}  // namespace sea
