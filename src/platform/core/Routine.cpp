/*
 * Suspends coroutines on a wait and resumes them once it is over. Each await_transform stores the
 * kind of wait and its data in the promise, or lets the routine run on when there is nothing to
 * wait for. Step later tests that stored wait against the times and frame it is given. Nested
 * routines form a chain through `child`: the innermost one is tested, and its parents resume as it
 * ends.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sea {

namespace {
double Now() { return Engine::TryGet() ? Engine::TryGet()->Time().Time() : 0.0; }
double RealNow() { return Engine::TryGet() ? Engine::TryGet()->Time().RealTime() : 0.0; }
long FrameNow() { return Engine::TryGet() ? Engine::TryGet()->Time().FrameCount() : 0; }

void Report(Routine::Handle h) {
    if (!h.promise().error) return;
    try {
        std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped with an unknown exception");
    }
    h.promise().error = nullptr;
}
}  // namespace

using P = Routine::promise_type;

P::Suspend P::await_transform(WaitSeconds w) {
    wait = w.realTime ? Wait::RealTime : Wait::Time;
    resumeAt = (w.realTime ? RealNow() : Now()) + double(w.seconds);
    return {false};
}

P::Suspend P::await_transform(NextFrame) {
    wait = Wait::Frame;
    // Step asks for a greater frame count, so a routine that waits in frame 10 resumes in frame 11
    // at the earliest, even if Step runs again during frame 10.
    frame = FrameNow();
    return {false};
}

P::Suspend P::await_transform(WaitUntil w) {
    // A condition that already holds does not suspend at all. An empty one does suspend, and the
    // next Step counts it as ready.
    if (w.condition && w.condition()) return {true};
    wait = Wait::Until;
    condition = std::move(w.condition);
    return {false};
}

P::Suspend P::await_transform(WaitWhile w) {
    if (!w.condition || !w.condition()) return {true};
    wait = Wait::While;
    condition = std::move(w.condition);
    return {false};
}

P::Suspend P::await_transform(Routine&& childRoutine) {
    // Release takes the coroutine away from the temporary, whose destructor would otherwise
    // destroy it while this promise still points to it.
    Handle h = childRoutine.Release();
    if (!h) return {true};
    h.resume();  // the child's first segment runs at once
    if (h.done()) {
        Report(h);
        h.destroy();
        return {true};
    }
    wait = Wait::Child;
    child = h;
    return {false};
}

bool Routine::Step(Handle h, double time, double realTime, long frame) {
    // Find the innermost waiting routine.
    Handle cur = h;
    while (cur.promise().wait == promise_type::Wait::Child && cur.promise().child) cur = cur.promise().child;
    auto& p = cur.promise();
    bool ready = false;
    switch (p.wait) {
        case promise_type::Wait::None: ready = true; break;
        case promise_type::Wait::Time: ready = time >= p.resumeAt; break;
        case promise_type::Wait::RealTime: ready = realTime >= p.resumeAt; break;
        case promise_type::Wait::Frame: ready = frame > p.frame; break;
        case promise_type::Wait::Until: ready = !p.condition || p.condition(); break;
        case promise_type::Wait::While: ready = !p.condition || !p.condition(); break;
        case promise_type::Wait::Child: ready = true; break;
    }
    if (!ready) return false;
    // Cleared before resuming, because the resumed code may store its next wait in these same
    // fields.
    p.wait = promise_type::Wait::None;
    p.condition = nullptr;
    cur.resume();
    // Unwind finished children into their parents, resuming each parent in the same pass.
    while (cur.done()) {
        // A child's exception ends here in the log; its parent then resumes as after a normal end.
        Report(cur);
        // The outermost routine is left undestroyed, so its handle stays valid for the caller to
        // clean up.
        if (cur == h) return true;
        // Promises link only downwards, so the parent is found by walking from the outermost
        // routine.
        Handle parent = h;
        while (parent.promise().child != cur) parent = parent.promise().child;
        cur.destroy();
        parent.promise().child = {};
        parent.promise().wait = promise_type::Wait::None;
        cur = parent;
        cur.resume();
    }
    return false;
}

// Goes down the chain first, so the innermost routine is destroyed before the ones waiting on it.
void Routine::DestroyChain(Handle h) {
    if (!h) return;
    if (h.promise().child) DestroyChain(h.promise().child);
    h.destroy();
}

}  // namespace sea
