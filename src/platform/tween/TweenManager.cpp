/*
 * Keeps root tweens in creation order and gives each added tween a slot and generation, which weak
 * handles are checked against. Ending a tween takes two phases: Release marks it killed and
 * invalidates its handle at once, while Compact destroys the object later. Busy scopes count
 * nesting across the update, kill and complete calls, so callbacks may re-enter the manager
 * without destroying a tween that is still in use further up the stack.
 */
#include "platform/tween/TweenManager.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenRef.h"

namespace sea {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::Busy::~Busy() {
    // Repeats because destructors run by Compact may release further tweens and set dirty_ again.
    if (--m_.busy_ == 0) {
        while (m_.dirty_ && m_.busy_ == 0) m_.Compact();
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Busy busy(*this);
    // Only the tweens that existed when the pass began; new ones wait for the next pass.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a callback may add a tween and reallocate roots_.
        // Entries emptied by TakeRoot stay null until compaction.
        Tween* t = roots_[i].get();
        if (!t || t->killed_) continue;
        if (t->paused_) {
            if (!t->TargetAlive()) Release(*t, false);
            continue;
        }
        t->Step(t->unscaled_ ? unscaledDelta : scaledDelta);
    }
}

TweenRef TweenManager::Add(std::unique_ptr<Tween> tween) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[index].tween = tween.get();
    tween->slot_ = index;
    roots_.push_back(std::move(tween));
    ++live_;
    return TweenRef(index, slots_[index].generation);
}

void TweenManager::Release(Tween& tween, bool runKillCallback) {
    if (tween.killed_) return;
    Busy busy(*this);
    // Set before any callback runs, so a nested Kill or Release of this tween returns at once.
    tween.killed_ = true;
    Slot& slot = slots_[tween.slot_];
    slot.tween = nullptr;
    // Old handles miss after reuse: (3, 1) no longer resolves once slot 3 is at generation 2.
    // Wrapping skips 0, the generation of a default handle.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(tween.slot_);
    --live_;
    dirty_ = true;
    tween.ReleaseChildren();
    if (runKillCallback) tween.Fire(&Tween::Extras::onKill);
}

void TweenManager::Kill(Tween& tween, bool complete) {
    if (tween.killed_) return;
    Busy busy(*this);
    if (!tween.TargetAlive()) {
        Release(tween, false);
        return;
    }
    if (complete && !tween.completed_) tween.CompleteNow();
    // Does nothing if the completion callback already killed this tween, so onKill can't run
    // twice.
    Release(tween, true);
}

void TweenManager::Complete(Tween& tween) {
    if (tween.killed_) return;
    Busy busy(*this);
    if (!tween.TargetAlive()) {
        Release(tween, false);
        return;
    }
    if (!tween.completed_) tween.CompleteNow();
}

int TweenManager::KillByTarget(Handle target, bool complete) {
    if (target.generation == 0) return 0;
    Busy busy(*this);
    // These raw pointers survive the callbacks because the busy scope holds off Compact.
    std::vector<Tween*> snapshot;
    for (auto& r : roots_)
        if (r && !r->killed_) r->CollectByTarget(target, snapshot);
    int killed = 0;
    for (Tween* t : snapshot) {
        if (t->killed_) continue;  // already ended by a callback earlier in the pass
        Kill(*t, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll() {
    Busy busy(*this);
    for (auto& r : roots_)
        if (r) Release(*r, false);
}

size_t TweenManager::CountByTarget(Handle target) const {
    std::vector<Tween*> found;
    for (auto& r : roots_)
        if (r && !r->killed_) r->CollectByTarget(target, found);
    return found.size();
}

std::unique_ptr<Tween> TweenManager::TakeRoot(Tween& tween) {
    for (size_t i = roots_.size(); i-- > 0;) {
        if (roots_[i].get() == &tween) {
            dirty_ = true;
            // The emptied entry stays in place, so a running Update's indexes don't shift.
            return std::move(roots_[i]);
        }
    }
    return nullptr;
}

void TweenManager::Compact() {
    dirty_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (!roots_[i]) continue;
        if (roots_[i]->killed_) {
            graveyard_.push_back(std::move(roots_[i]));
            continue;
        }
        // [A, null, killed B, C] becomes [A, C]: C moves to index 1 and creation order holds.
        if (kept != i) roots_[kept] = std::move(roots_[i]);
        ++kept;
    }
    roots_.resize(kept);
    // Destructors of captured callbacks may call back into the manager.
    ++busy_;
    graveyard_.clear();
    --busy_;
}

}  // namespace sea
