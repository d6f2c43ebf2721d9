#pragma once
// Weak, generation-checked handles to tweens. A handle to a tween that finished or was
// killed reads as empty; every setting and control on it is then a no-op.
#include <cstdint>
#include <memory>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace sea {

/// The shared handle operations; Derived is returned from the settings so chains keep their type.
template <class Derived>
class TweenRefBase {
public:
    TweenRefBase() = default;
    TweenRefBase(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    /// The tween, or nullptr once it is gone.
    Tween* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    /// True while the tween exists (running, waiting, paused or idle at its end).
    bool IsActive() const { return Get() != nullptr; }
    /// True while it exists, is not paused and has not completed.
    bool IsPlaying() const {
        Tween* t = Get();
        return t && !t->IsPaused() && !t->IsComplete();
    }
    /// True while it exists idle at its end (auto-kill off).
    bool IsComplete() const { Tween* t = Get(); return t && t->IsComplete(); }
    /// Start delay; 0 for a gone tween.
    float Delay() const { Tween* t = Get(); return t ? t->Delay() : 0.0f; }
    /// One loop's duration; 0 for a gone tween.
    float Duration() const { Tween* t = Get(); return t ? t->Duration() : 0.0f; }
    /// Seconds played since the delay ended; 0 for a gone tween.
    float Elapsed() const { Tween* t = Get(); return t ? t->Elapsed() : 0.0f; }
    /// The slot and generation this handle checks.
    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    /// Same slot and generation: the same tween (or both empty).
    bool operator==(const TweenRefBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

    // Settings and controls forward to the Tween of the same name; all are no-ops once it is gone.
    Derived SetDelay(float s) { if (auto* t = Get()) t->SetDelay(s); return Self(); }
    Derived AddDelay(float s) { if (auto* t = Get()) t->AddDelay(s); return Self(); }
    Derived SetEase(Ease e) { if (auto* t = Get()) t->SetEase(e); return Self(); }
    Derived SetEase(std::shared_ptr<const AnimationCurve> c) { if (auto* t = Get()) t->SetEase(std::move(c)); return Self(); }
    /// Eases with a copy of a curve.
    Derived SetEase(const AnimationCurve& c) {
        if (auto* t = Get()) t->SetEase(std::make_shared<const AnimationCurve>(c));
        return Self();
    }
    Derived SetLoops(int n, LoopType type = LoopType::Restart) { if (auto* t = Get()) t->SetLoops(n, type); return Self(); }
    Derived SetRelative(bool r = true) { if (auto* t = Get()) t->SetRelative(r); return Self(); }
    Derived From(bool relative = false) { if (auto* t = Get()) t->From(relative); return Self(); }
    Derived SetUnscaled(bool u = true) { if (auto* t = Get()) t->SetUnscaled(u); return Self(); }
    Derived SetAutoKill(bool k) { if (auto* t = Get()) t->SetAutoKill(k); return Self(); }
    Derived SetTarget(Handle h) { if (auto* t = Get()) t->SetTarget(h); return Self(); }
    Derived OnStart(TweenCallback f) { if (auto* t = Get()) t->OnStart(std::move(f)); return Self(); }
    Derived OnUpdate(TweenCallback f) { if (auto* t = Get()) t->OnUpdate(std::move(f)); return Self(); }
    Derived OnComplete(TweenCallback f) { if (auto* t = Get()) t->OnComplete(std::move(f)); return Self(); }
    Derived OnKill(TweenCallback f) { if (auto* t = Get()) t->OnKill(std::move(f)); return Self(); }

    void Pause() { if (auto* t = Get()) t->Pause(); }
    void Play() { if (auto* t = Get()) t->Play(); }
    void Restart(bool includeDelay = true) { if (auto* t = Get()) t->Restart(includeDelay); }
    void Goto(float position, bool andPlay = false) { if (auto* t = Get()) t->Goto(position, andPlay); }
    /// Kills the tween; with complete, it first jumps to its end and runs its completion once.
    void Kill(bool complete = false);
    /// Jumps to the end and runs the completion once; killed afterwards unless auto-kill is off.
    void Complete();

private:
    Derived Self() const { return static_cast<const Derived&>(*this); }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// A handle to any tween.
class TweenRef : public TweenRefBase<TweenRef> {
public:
    using TweenRefBase::TweenRefBase;
};


template <class Derived>
Tween* TweenRefBase<Derived>::Get() const {
    return TweenManager::Instance().Resolve(slot_, generation_);
}

template <class Derived>
void TweenRefBase<Derived>::Kill(bool complete) {
    if (auto* t = Get()) TweenManager::Instance().Kill(*t, complete);
}

template <class Derived>
void TweenRefBase<Derived>::Complete() {
    if (auto* t = Get()) TweenManager::Instance().Complete(*t);
}

}  // namespace sea
