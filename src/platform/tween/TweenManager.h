#pragma once
// Owns and advances every tween. One per process; the engine advances it once per frame
// (frame step 8) and kills everything when it resets.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace sea {

class Tween;
class TweenRef;

class TweenManager {
public:
    /// The process-wide manager.
    static TweenManager& Instance();

    /// Advances every running tween, in creation order, by scaled or real time as each asks.
    /// Tweens created during the pass start on the next one.
    void Update(float scaledDelta, float unscaledDelta);

    /// Takes a new tween; it starts advancing on the next Update.
    TweenRef Add(std::unique_ptr<Tween> tween);
    /// The tween behind a handle, or nullptr once it was killed or finished.
    Tween* Resolve(uint32_t slot, uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.tween : nullptr;
    }

    /// Ends a tween. With complete, it first jumps to its end and runs its completion once
    /// (unless it already completed); without, the completion never runs. OnKill runs either way.
    void Kill(Tween& tween, bool complete = false);
    /// Jumps to the end and runs the completion; the tween is then killed unless auto-kill is off.
    void Complete(Tween& tween);
    /// Kills the tweens on a target, nested ones included, taken as a snapshot first: tweens that
    /// callbacks create during the pass survive it. Returns how many were killed.
    int KillByTarget(Handle target, bool complete = false);
    /// Ends every tween at once without running any callback (engine reset).
    void KillAll();

    /// Live tweens, nested ones included.
    size_t Count() const { return live_; }
    /// Live tweens on a target, nested ones included.
    size_t CountByTarget(Handle target) const;

private:
    friend class Tween;
    friend class Sequence;
    struct Slot {
        Tween* tween = nullptr;
        uint32_t generation = 1;
    };
    /// Keeps tweens alive while callbacks may run; the outermost scope cleans up.
    class Busy {
    public:
        explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& m_;
    };

    TweenManager() = default;
    /// Marks a tween dead and frees its handle; the object goes at the next clean-up.
    void Release(Tween& tween, bool runKillCallback);
    /// Hands a root tween to a sequence.
    std::unique_ptr<Tween> TakeRoot(Tween& tween);
    void Collect(Tween& tween, Handle target, std::vector<Tween*>& out);
    void Compact();

    std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty so a default handle never resolves
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Tween>> roots_;  // creation order is update order
    std::vector<std::unique_ptr<Tween>> graveyard_;
    size_t live_ = 0;
    int busy_ = 0;
    bool dirty_ = false;
};

}  // namespace sea
