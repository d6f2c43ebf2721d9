#pragma once
// Run a piece of code later, on the engine's deferred scheduler, in game time.
//
// - Guarded: an exception thrown by the action is logged ("DeferredCall: " + its text) and the
//   other pending calls still run.
// - A call runs on a later frame than the one that scheduled it, never at once: a delay of 0
//   means the next frame.
// - Calls never cross a scene change. The scene loader cancels everything with KillAll() when a
//   load starts; besides, when a scene becomes active through sea::SceneManager, every call
//   scheduled before that activation began is cancelled (calls made by the new scene's own
//   components while it is being activated survive). Init(true) switches the latter off, so that
//   only KillAll() cancels: for a loader whose own load sequence spans several activations.
#include <functional>
#include <string>
#include <vector>

namespace sea {
class Object;
}

namespace seaside {

class DeferredCall {
  public:
    using Action = std::function<void()>;

    /// Runs `action` once after `delay` seconds of game time.
    static void Run(float delay, Action action);
    static void Run(Action action, float delay);
    /// The same, tagged for Kill.
    static void Run(float delay, const std::string& tag, Action action);
    /// The same, dropped without running when `owner` is destroyed first.
    static void Run(float delay, const sea::Object& owner, Action action);
    /// Runs `action` on the next frame. Not wrapped by the guard: an exception is reported by the
    /// scheduler itself.
    static void SkipFrame(Action action);
    /// Cancels every pending call carrying one of the tags.
    static void Kill(const std::vector<std::string>& tags);
    /// Cancels every pending call of the scheduler.
    static void KillAll();
    /// Prepares the scheduler of the running engine; with `dontDestroyOnLoad` its calls are
    /// cancelled only by KillAll(), not by scene activations.
    static void Init(bool dontDestroyOnLoad);
};

}  // namespace seaside
