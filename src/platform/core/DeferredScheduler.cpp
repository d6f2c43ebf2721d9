/*
 * Keeps delayed calls in one flat list and fires those whose time has come when Run is given the
 * clock's times. Schedule works out a due time from the last times it was told, the Kill functions
 * mark entries dead, and Run sorts, fires and finally erases them. Marking instead of erasing lets
 * an action schedule or kill calls while Run is still working through its list.
 */
#include "platform/core/DeferredScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace sea {

DeferredScheduler::Id DeferredScheduler::Schedule(float delay, std::function<void()> action, Options options) {
    Entry e;
    e.id = next_++;
    e.realTime = options.realTime;
    // A negative delay counts as 0. With the last game time at 10.0, a delay of 0.5 is due at
    // 10.5.
    e.due = (options.realTime ? lastRealTime_ : lastTime_) + double(std::max(delay, 0.0f));
    e.hasOwner = options.owner.generation != 0;
    e.owner = options.owner;
    e.tag = std::move(options.tag);
    e.action = std::move(action);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

bool DeferredScheduler::Kill(Id id) {
    for (auto& e : entries_)
        if (e.id == id && !e.dead) {
            e.dead = true;
            e.action = nullptr;
            return true;
        }
    return false;
}

int DeferredScheduler::KillTag(const std::string& tag) {
    int n = 0;
    for (auto& e : entries_)
        if (!e.dead && e.tag == tag) {
            e.dead = true;
            e.action = nullptr;
            ++n;
        }
    return n;
}

void DeferredScheduler::KillAll() {
    for (auto& e : entries_) {
        e.dead = true;
        e.action = nullptr;
    }
    // During a pass the entries stay, marked dead, and Run erases them at its end.
    if (!running_) entries_.clear();
}

bool DeferredScheduler::IsPending(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id && !e.dead; });
}

size_t DeferredScheduler::PendingCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.dead; }));
}

void DeferredScheduler::Run(double time, double realTime) {
    lastTime_ = time;
    lastRealTime_ = realTime;
    // A Run called from inside an action only updates the times; the outer pass carries on.
    if (running_) return;
    running_ = true;
    // Pick the due entries in order of due time, then scheduling order (ids grow).
    std::vector<std::pair<double, Id>> due;
    const Id limit = next_;
    for (auto& e : entries_)
        if (!e.dead && e.id < limit && e.due <= (e.realTime ? realTime : time)) due.push_back({e.due, e.id});
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const Id id = entry.second;
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
        if (it == entries_.end() || it->dead) continue;  // killed by an earlier call of this pass
        it->dead = true;
        // Moved out before the call, because an action that schedules more can reallocate entries_
        // and leave the iterator dangling.
        std::function<void()> action = std::move(it->action);
        const bool ownerGone = it->hasOwner && !ObjectTable::Resolve(it->owner);
        if (ownerGone || !action) continue;
        try {
            action();
        } catch (const std::exception& ex) {
            Log::Error(std::string("A deferred call failed: ") + ex.what());
        } catch (...) {
            Log::Error("A deferred call failed with an unknown exception");
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e.dead; }), entries_.end());
    running_ = false;
}

}  // namespace sea
