#pragma once
// Resumable routines as C++20 coroutines, owned by a component. A routine runs at once up to
// its first wait; later segments resume at the engine's scheduling step. They stop when the
// owner is destroyed or its node is deactivated.
//
//   Routine Blink(MyComp* self) {
//       co_await WaitSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[self] { return self->ready; }};
//       co_await Other();   // a nested routine runs to its end first
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace sea {

/// Wait this many seconds of game time (scaled), or of real time.
struct WaitSeconds {
    float seconds = 0;
    bool realTime = false;
};
/// Wait until the next frame's scheduling step.
struct NextFrame {};
// A condition's callable should capture only `this`, plain values or Ref handles: GCC 12
// destroys captures of a co_await operand's temporaries twice when they own heap state
// (a shared_ptr, a string), which corrupts them.
/// Wait until the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
};
/// Wait while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { None, Time, RealTime, Frame, Until, While, Child };
        Wait wait = Wait::None;
        double resumeAt = 0;
        long frame = 0;
        std::function<bool()> condition;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        Suspend await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    /// Runs the innermost waiting frame if its wait is over; true when the whole routine ended.
    static bool Step(Handle h, double time, double realTime, long frame);
    /// Destroys a routine and any nested child it waits on.
    static void DestroyChain(Handle h);

private:
    void Destroy() {
        if (handle_) DestroyChain(std::exchange(handle_, {}));
    }
    Handle handle_;
};

}  // namespace sea
