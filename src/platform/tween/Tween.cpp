/*
 * Drives one tween through delay, start, running and completion, leaving the actual values to the
 * virtual Begin, Render and Rewind. Root tweens advance through Step and StepSlow, nested ones
 * through SeekNested, and both paths meet in MoveTo, which hands over to CompleteNow at the end.
 * Callbacks may kill or move the tween, so killed_ and completed_ are tested again after they run.
 * The public controls refuse a nested tween, because its sequence owns its time.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenManager.h"

namespace sea {

Tween::Tween(float duration) {
    // The negated comparison also catches NaN. A duration of 0 is valid and completes on the first
    // move.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        Log::Error("Tween: duration must be a finite number >= 0, got " + std::to_string(duration) + "; using 0");
        duration = 0.0f;
    }
    duration_ = duration;
}

Tween::~Tween() = default;

void Tween::SetDelay(float seconds) {
    // AddDelay comes through here too: a delay of 0.2 with -0.5 added is negative, so it is logged
    // and becomes 0.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Tween: start delay must be a finite number >= 0, got " + std::to_string(seconds) + "; using 0");
        seconds = 0.0f;
    }
    delay_ = seconds;
}

void Tween::SetEase(Ease ease) {
    ease_ = Easing::Function(ease);
    // One easing source is active at a time: Eased uses the curve exactly when ease_ is null.
    if (extras_) extras_->curve.reset();
}

void Tween::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (!curve || curve->Empty()) {
        Log::Error("Tween: an empty easing curve was refused; the easing is unchanged");
        return;
    }
    // The curve is stored before ease_ is cleared, since Eased reads it without a check once ease_
    // is null.
    EnsureExtras().curve = std::move(curve);
    ease_ = nullptr;
}

void Tween::SetLoops(int loops, LoopType type) {
    // Normalizes the count: 0 becomes 1 and -5 becomes -1. Endless loops without a duration are
    // caught in EnsureStarted instead, because a sequence can still grow until it starts.
    if (loops == 0) loops = 1;
    if (loops < -1) loops = -1;
    if (loops < 0 && Parent()) {
        Log::Error("Tween: a tween inside a sequence cannot loop forever; it plays once");
        loops = 1;
    }
    loops_ = loops;
    loopType_ = type;
}

void Tween::SetRelative(bool relative) {
    if (started_) Log::Error("Tween: SetRelative after the tween started has no effect");
    relative_ = relative;
}

void Tween::From(bool) { Log::Error("Tween: this kind of tween has no From form; ignored"); }

Tween::Extras& Tween::EnsureExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Tween::OnStart(TweenCallback callback) { EnsureExtras().onStart = std::move(callback); }
void Tween::OnUpdate(TweenCallback callback) { EnsureExtras().onUpdate = std::move(callback); }
void Tween::OnComplete(TweenCallback callback) { EnsureExtras().onComplete = std::move(callback); }
void Tween::OnKill(TweenCallback callback) { EnsureExtras().onKill = std::move(callback); }

void Tween::Fire(TweenCallback Extras::*which) {
    if (!extras_) return;
    TweenCallback& slot = (*extras_).*which;
    if (!slot) return;
    // Moved out while it runs: the callback may replace itself on this tween.
    TweenCallback call = std::move(slot);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. While the
    // callback runs, firing the same slot again does nothing.
    slot = nullptr;
    call();
    if (!slot) slot = std::move(call);
}

void Tween::CollectByTarget(Handle target, std::vector<Tween*>& out) {
    if (!killed_ && target_ == target) out.push_back(this);
}

Tween::Phase Tween::PhaseAtEdge(float position, bool atEnd) const {
    Phase p;
    // Avoids dividing by zero: a tween without length counts as being at the end of its last loop.
    if (duration_ <= 0.0f) {
        p.loop = loops_ > 0 ? loops_ - 1 : 0;
        p.t = 1.0f;
    } else if (atEnd) {
        // Rounding up keeps an exact boundary in the loop that just ended: endless with duration 2
        // at position 6 gives loop 2 at t 1, not loop 3 at t 0. The cap comes before the cast, as
        // an int cannot hold every float.
        p.loop = loops_ > 0 ? loops_ - 1 : std::max(0, int(std::min(std::ceil(position / duration_), kMaxLoops)) - 1);
        p.t = 1.0f;
    } else {
        p.loop = std::max(0, int(std::min(position / duration_, kMaxLoops)));
        if (loops_ > 0 && p.loop >= loops_) {
            p.loop = loops_ - 1;
            p.t = 1.0f;
        } else {
            p.t = Clamp01((position - float(p.loop) * duration_) / duration_);
        }
    }
    // Applies to the end state as well: a yoyo tween with two loops finishes in loop 1 with t 0,
    // back at its start value.
    if (loopType_ == LoopType::Yoyo && (p.loop & 1)) p.t = 1.0f - p.t;
    return p;
}

void Tween::Pause() {
    if (Parent()) {
        Log::Error("Tween: a tween inside a sequence is paused through its sequence; ignored");
        return;
    }
    paused_ = true;
}

void Tween::Play() {
    if (Parent()) {
        Log::Error("Tween: a tween inside a sequence is played through its sequence; ignored");
        return;
    }
    paused_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (Parent()) {
        Log::Error("Tween: a tween inside a sequence is restarted through its sequence; ignored");
        return;
    }
    TweenManager& m = TweenManager::Instance();
    TweenManager::Busy busy(m);
    if (!TargetAlive()) {
        m.Release(*this, false);
        return;
    }
    completed_ = false;
    paused_ = false;
    position_ = 0.0f;
    // Skipping the delay means marking it as fully elapsed.
    delayElapsed_ = includeDelay ? 0.0f : delay_;
    // Before the first start there are no captured values to write back. started_ stays true, so
    // Begin and onStart do not run again.
    if (started_) Rewind();
}

void Tween::Goto(float position, bool andPlay) {
    if (Parent()) {
        Log::Error("Tween: a tween inside a sequence is moved through its sequence; ignored");
        return;
    }
    TweenManager& m = TweenManager::Instance();
    TweenManager::Busy busy(m);
    if (!TargetAlive()) {
        m.Release(*this, false);
        return;
    }
    // Set before MoveTo, so a callback that calls Play or Pause during the move has the last word.
    paused_ = !andPlay;
    delayElapsed_ = delay_;
    position = std::max(0.0f, position);
    // Moving before the end reopens a completed tween; a move to the end or past it leaves it
    // completed and fires nothing.
    if (completed_ && position < TotalDuration()) completed_ = false;
    if (!completed_) MoveTo(position);
}

void Tween::StepSlow(float delta) {
    if (!TargetAlive()) {
        TweenManager::Instance().Release(*this, false);
        return;
    }
    if (completed_) return;  // idle at its end: auto-kill is off
    if (delayElapsed_ < delay_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_) return;
        // With a delay of 0.5, 0.45 already elapsed and a frame of 0.1, the tween starts 0.05 in,
        // so no time is lost.
        delta = delayElapsed_ - delay_;  // the part of the frame left after the delay
        delayElapsed_ = delay_;
    }
    MoveTo(position_ + delta);
}

bool Tween::EnsureStarted() {
    if (!started_) {
        // Set before Begin and onStart, so a callback that moves this tween does not begin it a
        // second time.
        started_ = true;
        if (loops_ < 0 && duration_ <= 0.0f) {
            Log::Error("Tween: endless loops need a duration above 0; it plays once");
            loops_ = 1;
        }
        Begin();
        Fire(&Extras::onStart);
    }
    return !killed_ && TargetAlive();
}

void Tween::MoveTo(float position) {
    // Must precede the end test: Begin can lengthen a sequence, and endless loops may just have
    // been reduced to one.
    if (!EnsureStarted()) return;
    if (position >= TotalDuration() - kEndTolerance) {
        // A sequence keeps seeking children past their end; the flag stops completion from
        // repeating.
        if (!completed_) CompleteNow();
        return;
    }
    completed_ = false;
    position_ = std::max(0.0f, position);
    Render(position_, false);
    if (killed_ || completed_) return;  // a callback inside a sequence ended it
    Fire(&Extras::onUpdate);
}

void Tween::CompleteNow() {
    if (!EnsureStarted() || completed_) return;
    const float total = TotalDuration();
    if (std::isinf(total)) {
        // Endless: the end of the loop it is in.
        position_ = (std::floor(position_ / duration_) + 1.0f) * duration_;
    } else {
        position_ = total;
    }
    Render(position_, true);
    if (killed_ || completed_) return;
    // Set before the callbacks, so completing again from inside them returns early.
    completed_ = true;
    Fire(&Extras::onUpdate);
    if (killed_) return;
    Fire(&Extras::onComplete);
    // Nested tweens are kept, since their sequence may rewind and replay them.
    if (!Parent() && autoKill_ && !killed_) TweenManager::Instance().Release(*this, true);
}

void Tween::SeekNested(float time) {
    if (killed_) return;
    if (!TargetAlive()) {
        TweenManager::Instance().Release(*this, false);
        return;
    }
    // With a delay of 0.5, time 0.3 lies before the start and rewinds, while 0.8 moves to 0.3.
    const float p = time - delay_;
    if (p < 0.0f) {
        RewindState();
        return;
    }
    MoveTo(p);
}

void Tween::RewindState() {
    // A child that never started has written nothing, so there is nothing to undo.
    if (!started_) return;
    completed_ = false;
    position_ = 0.0f;
    Rewind();
}

}  // namespace sea
