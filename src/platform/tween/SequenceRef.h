#pragma once
// A weak handle to a sequence: the tween settings of TweenRef plus the timeline building.
// Every call on a gone sequence is a no-op returning false.
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRef.h"

namespace sea {

class SequenceRef : public TweenRefBase<SequenceRef> {
public:
    using TweenRefBase::TweenRefBase;

    /// The sequence, or nullptr once it is gone.
    Sequence* GetSequence() const { return static_cast<Sequence*>(Get()); }
    /// The same sequence as a plain tween handle (to nest it in another sequence).
    operator TweenRef() const { return TweenRef(Slot(), Generation()); }

    /// Adds a new tween at the current end; the sequence then owns and drives it.
    bool Append(TweenRef tween) { return With(tween, [](Sequence& s, Tween& t) { return s.Append(t); }); }
    /// Adds a new tween at the start time of the item added last.
    bool Join(TweenRef tween) { return With(tween, [](Sequence& s, Tween& t) { return s.Join(t); }); }
    /// Adds a new tween at a time (seconds from the sequence start).
    bool Insert(float time, TweenRef tween) {
        return With(tween, [time](Sequence& s, Tween& t) { return s.Insert(time, t); });
    }
    /// Empty time at the end, or at the start shifting everything later.
    bool AppendInterval(float seconds) { Sequence* s = GetSequence(); return s && s->AppendInterval(seconds); }
    bool PrependInterval(float seconds) { Sequence* s = GetSequence(); return s && s->PrependInterval(seconds); }
    /// A callback at the end, or at a time; it runs when playing crosses that time.
    bool AppendCallback(TweenCallback f) { Sequence* s = GetSequence(); return s && s->AppendCallback(std::move(f)); }
    bool InsertCallback(float time, TweenCallback f) {
        Sequence* s = GetSequence();
        return s && s->InsertCallback(time, std::move(f));
    }

private:
    template <class F>
    bool With(TweenRef tween, F add) {
        Sequence* s = GetSequence();
        Tween* t = tween.Get();
        if (!s) return false;
        if (!t) {
            Log::Error("Sequence: cannot add a tween that is gone");
            return false;
        }
        return add(*s, *t);
    }
};

}  // namespace sea
