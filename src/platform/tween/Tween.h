#pragma once
// The base of every tween: timing (delay, duration, loops), easing, callbacks and the
// state machine that the manager and sequences drive. What is animated is the subclass's.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

namespace sea {

class Sequence;
class TweenManager;

/// How a tween with several loops plays each one.
enum class LoopType : uint8_t {
    Restart,      ///< every loop runs from the start values to the end values
    Yoyo,         ///< odd loops run backwards, from the end values to the start values
    Incremental,  ///< every loop continues from where the last one ended, adding the same change
};

/// How Euler rotation tweens reach their end angles.
enum class RotateMode : uint8_t {
    Fast,           ///< each angle takes the shorter way round (at most 180 degrees)
    FastBeyond360,  ///< the angles are interpolated as given: -360 is a full turn
    LocalAxisAdd,   ///< the angles are a turn added about the node's own axes (relative)
};

using TweenCallback = std::function<void()>;

class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings ----
    /// Seconds to wait before starting; only meaningful before the tween starts.
    void SetDelay(float seconds);
    /// Extends the start delay (for example to stagger tweens after creation).
    void AddDelay(float seconds) { SetDelay(delay_ + seconds); }
    /// Uses a standard easing; replaces a curve set before.
    void SetEase(Ease ease);
    /// Uses a keyframed curve as the easing; an empty curve is refused with an error.
    void SetEase(std::shared_ptr<const AnimationCurve> curve);
    /// Loop count (-1 plays forever; 0 counts as 1) and loop type. Endless loops need a duration.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is read as a change from the start value; decided when the tween starts.
    void SetRelative(bool relative = true);
    /// Swaps the roles: the target jumps to the given value now and tweens back to its current one.
    virtual void From(bool relative = false);
    /// Advances with real time instead of scaled game time.
    void SetUnscaled(bool unscaled = true) { unscaled_ = unscaled; }
    /// When false, a completed tween stays (idle, at its end) until killed, so it can be restarted.
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    /// The object whose death kills this tween quietly, and by which KillByTarget finds it.
    void SetTarget(Handle target) { target_ = target; }
    /// Runs once, when the tween first begins (after its delay).
    void OnStart(TweenCallback callback);
    /// Runs after every update that moved the tween, including the completing one.
    void OnUpdate(TweenCallback callback);
    /// Runs each time the tween reaches its end: by time, by Complete, or by Kill(complete).
    void OnComplete(TweenCallback callback);
    /// Runs once when the tween is killed or auto-killed (not when its target died, not on KillAll).
    void OnKill(TweenCallback callback);

    // ---- queries ----
    /// Start delay in seconds.
    float Delay() const { return delay_; }
    /// Length of one loop in seconds.
    float Duration() const { return duration_; }
    /// Loop count; -1 for endless.
    int Loops() const { return loops_; }
    /// How the loops play.
    LoopType GetLoopType() const { return loopType_; }
    /// Duration of all loops (infinity for endless loops), without the delay.
    float TotalDuration() const {
        return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * float(loops_);
    }
    /// Seconds played since the delay ended.
    float Elapsed() const { return position_; }
    /// The target set at creation or by SetTarget (empty for none).
    Handle Target() const { return target_; }
    /// True when it runs on real time.
    bool IsUnscaled() const { return unscaled_; }
    /// True once it began (its delay ended and start values were read).
    bool IsStarted() const { return started_; }
    /// True once it reached its end (it stays so while idle with auto-kill off).
    bool IsComplete() const { return completed_; }
    /// True while paused.
    bool IsPaused() const { return paused_; }
    /// True once killed; the object lingers only until the manager cleans up.
    bool IsKilled() const { return killed_; }
    /// True while the tween belongs to a sequence, which then drives its time.
    bool IsNested() const { return Parent() != nullptr; }
    /// True when the target is unset or alive and not being destroyed.
    bool TargetAlive() const {
        if (target_.generation == 0) return true;
        const Object* o = ObjectTable::Resolve(target_);
        return o && !o->IsDestroying();
    }

    // ---- control (root tweens; a nested tween is controlled through its sequence) ----
    /// Stops advancing until Play (a dead target still ends it).
    void Pause();
    /// Resumes a paused tween.
    void Play();
    /// Back to the start values and plays again; the delay runs again when includeDelay.
    void Restart(bool includeDelay = true);
    /// Jumps to a time (seconds after the delay) and stays paused unless andPlay; reaching the end
    /// completes the tween.
    void Goto(float position, bool andPlay = false);

protected:
    explicit Tween(float duration);

    /// Called once when the tween first begins: capture start values here.
    virtual void Begin() {}
    /// Writes the state at a position in [0, TotalDuration()]; atEnd asks for the exact end state.
    virtual void Render(float position, bool atEnd) = 0;
    /// Writes the start state again (restart, or a sequence rewinding before this tween).
    virtual void Rewind() {}
    /// Kills nested tweens along with their sequence.
    virtual void ReleaseChildren() {}
    /// Adds this tween to out when it is on that target (a sequence looks at its nested tweens too).
    virtual void CollectByTarget(Handle target, std::vector<Tween*>& out);

    /// Which loop a position falls in and the progress through it, yoyo direction applied.
    struct Phase {
        int loop = 0;
        float t = 0;
    };
    Phase PhaseAt(float position, bool atEnd) const {
        // The common case inline: inside a loop of a tween with a duration.
        if (atEnd || duration_ <= 0.0f || (loops_ > 0 && position >= duration_ * float(loops_)))
            return PhaseAtEdge(position, atEnd);
        const float q = position / duration_;
        if (q >= kMaxLoops) return PhaseAtEdge(position, atEnd);
        Phase p{int(q), 0.0f};
        p.t = std::min(q - float(p.loop), 1.0f);
        if (loopType_ == LoopType::Yoyo && (p.loop & 1)) p.t = 1.0f - p.t;
        return p;
    }
    /// The eased progress for a raw progress in [0, 1].
    float Eased(float t) const { return ease_ ? ease_(t) : extras_->curve->EvaluateAsEase(t); }

private:
    friend class TweenManager;
    friend class Sequence;
    /// What most tweens never use, allocated on first need: callbacks, a curve, the sequence.
    struct Extras {
        TweenCallback onStart, onUpdate, onComplete, onKill;
        std::shared_ptr<const AnimationCurve> curve;
        Tween* parent = nullptr;  // non-owning: the sequence that owns this tween
    };

    void Fire(TweenCallback Extras::*which);
    Extras& EnsureExtras();
    Tween* Parent() const { return extras_ ? extras_->parent : nullptr; }
    /// One frame of a root tween; the plain running case inline, the rest in StepSlow.
    void Step(float delta) {
        if (!started_ || completed_ || delayElapsed_ < delay_ || !TargetAlive()) {
            StepSlow(delta);
            return;
        }
        const float position = position_ + delta;
        if (position >= TotalDuration() - kEndTolerance) {
            MoveTo(position);
            return;
        }
        position_ = position;
        Render(position, false);
        if (extras_ && extras_->onUpdate && !killed_ && !completed_) Fire(&Extras::onUpdate);
    }
    void StepSlow(float delta);
    /// Frame times summed in float land a hair short of the end (60 x 1/60 < 1): that counts as the end.
    static constexpr float kEndTolerance = 1e-5f;
    /// Loop indices stay below this (an endless tween moved absurdly far keeps a valid index).
    static constexpr float kMaxLoops = 1.0e9f;
    Phase PhaseAtEdge(float position, bool atEnd) const;
    /// Begins the tween once (start values, OnStart); false when it died on the way.
    bool EnsureStarted();
    /// Moves to a position after the delay, running start, update and completion as crossed.
    void MoveTo(float position);
    /// Jumps to the end and runs the completion (shared by Complete, Kill(complete) and time).
    void CompleteNow();
    /// Positions a nested tween at a time measured from its insertion point (delay included).
    void SeekNested(float time);
    /// Delay plus all loops: the time the tween occupies in a sequence.
    float Span() const { return delay_ + TotalDuration(); }
    /// Back to before the start, for a sequence that rewinds past this tween.
    void RewindState();

    // The per-frame fields first, so a running tween touches as few cache lines as possible.
    float position_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    uint32_t slot_ = 0;
    EaseFunction ease_ = Easing::Function(Easing::kDefault);  // null while a curve eases
    Handle target_;
    std::unique_ptr<Extras> extras_;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;

protected:
    /// True when the start value was fixed already (by From).
    bool fromApplied_ = false;
    bool relative_ = false;
};

}  // namespace sea
