#pragma once
// The global deferred-call scheduler: run an action after a delay. Every call is guarded (an
// exception is caught and logged, the others still run), may be tagged and tied to an owner
// (a dead owner drops the call), and KillAll cancels everything (the scene loader does so at
// every scene load).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace sea {

class DeferredScheduler {
public:
    using Id = uint64_t;
    struct Options {
        std::string tag;
        Handle owner;          // empty: no owner
        bool realTime = false; // unscaled time instead of game time
    };

    /// Schedules `action` after `delay` seconds; due calls run at the scheduling step of a frame,
    /// in order of due time, then of scheduling.
    Id Schedule(float delay, std::function<void()> action, Options options);
    Id Schedule(float delay, std::function<void()> action) { return Schedule(delay, std::move(action), Options()); }
    Id Schedule(float delay, std::function<void()> action, std::string tag) {
        return Schedule(delay, std::move(action), Options{std::move(tag), {}, false});
    }
    bool Kill(Id id);
    int KillTag(const std::string& tag);
    void KillAll();
    bool IsPending(Id id) const;
    size_t PendingCount() const;

    /// The clock's time at the start of the current frame; delays count from it.
    void SetNow(double time, double realTime) {
        lastTime_ = time;
        lastRealTime_ = realTime;
    }
    /// Runs what is due at these times. Calls scheduled while running wait for a later pass
    /// unless their delay is already over and they were scheduled before this pass began.
    void Run(double time, double realTime);

private:
    struct Entry {
        Id id;
        double due;
        bool realTime;
        bool hasOwner;
        Handle owner;
        std::string tag;
        std::function<void()> action;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    Id next_ = 1;
    double lastTime_ = 0, lastRealTime_ = 0;
    bool running_ = false;
};

}  // namespace sea
