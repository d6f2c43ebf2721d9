#pragma once
// The engine: one per process, single-threaded. It owns the clock, the random source, the
// event bus, the schedulers, the live scenes and the frame loop. A frame runs, in order:
//    1 Input            window events or scripted input -> input state
//    2 PointerDispatch  pointer events to UI and scene handlers
//    3 Answers          plugin answers and finished HTTP requests delivered
//    4 FirstFrame       OnFirstFrame of components that became live since the last frame
//    5 Triggers         trigger contacts updated, enter/exit hooks
//    6 Tick             OnTick
//    7 Scheduled        routines resumed, then named delayed calls, then deferred calls
//    8 Tweens           tweens advanced
//    9 LateTick         OnLateTick
//   10 Cleanup          destroyed objects removed
//   11 Draw             the frame drawn
// Subsystems add their work to a step with AddSystem; steps 4, 6, 7 (routines and calls), 9
// and 10 are the engine's own and run before the systems added to them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DeferredScheduler.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace sea {

enum class FramePhase {
    Input,
    PointerDispatch,
    Answers,
    FirstFrame,
    Triggers,
    Tick,
    Scheduled,
    Tweens,
    LateTick,
    Cleanup,
    Draw,
    Count
};

using RoutineId = uint64_t;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process; it must exist.
    static Engine& Get();
    static Engine* TryGet();

    Clock& Time() { return clock_; }
    Random& Rng() { return random_; }
    EventBus& Events() { return events_; }
    DeferredScheduler& Deferred() { return deferred_; }
    Trace& GetTrace() { return trace_; }

    // ---- frame loop ----
    /// Runs one frame; `measuredSeconds` is used only when the clock has no fixed step.
    void Step(float measuredSeconds = 0);
    /// Adds work to a step of the frame; returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, std::string name, std::function<void()> work);
    void RemoveSystem(int id);
    /// True while the engine walks the tree (activation, destruction); see DestroyImmediate.
    bool TreeLocked() const { return treeLock_ > 0; }
    /// Set by anything that wants the run to end (the app's quit, a failed replay).
    void RequestQuit(int exitCode = 0) { quitRequested_ = true; exitCode_ = exitCode; }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    // ---- scenes ----
    /// Live scenes in load order; the persistent scene (nodes kept across loads) is separate.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene& PersistentScene() { return *persistent_; }
    /// The scene that loaded last (the active one), or nullptr.
    Scene* ActiveScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    /// Adds a built scene and makes it live (its activation hooks run now).
    Scene* AddScene(std::unique_ptr<Scene> scene);
    /// Unloads every scene but the persistent one: their nodes are destroyed at once.
    void UnloadAllScenes();
    /// Moves a root node into the persistent scene, so it survives scene loads.
    void KeepAcrossLoads(Node& node);
    /// A node by path "Root/Child" in the live scenes (persistent last), or nullptr.
    Node* FindNode(std::string_view path) const;
    /// The first component of type T in the live scenes (active nodes only unless asked).
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (Scene* s : SearchOrder())
            for (auto& r : s->Roots())
                if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : SearchOrder())
            for (auto& r : s->Roots()) {
                auto v = r->GetComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), v.begin(), v.end());
            }
        return out;
    }
    /// A root node by name in the live scenes, then anywhere below (depth first).
    Node* FindNodeByName(std::string_view name) const;

    // ---- destruction ----
    /// Marks for destruction at the end of this frame (or after `delay` seconds of game time).
    /// It stops ticking at once.
    void Destroy(Node& node, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    /// Destroys now. Refused (and deferred to the end of the frame) while the tree is walked.
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // ---- routines ----
    /// Starts a routine owned by `owner`; its first segment runs now.
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    size_t RoutineCount() const;

    // ---- named delayed calls ----
    /// Calls the owner's registered method `name` after `delay` seconds of game time, then
    /// every `repeat` seconds when repeat > 0. An unknown name logs and schedules nothing.
    bool Invoke(Component& owner, const std::string& name, float delay, float repeat = 0);
    void CancelInvoke(const Component& owner, const std::string& name);
    void CancelInvoke(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // ---- lifecycle plumbing (used by Node) ----
    static void ActivateComponent(Component& c);
    static void DeactivateComponent(Component& c, Engine* engine);
    void Unlist(Component& c);

private:
    struct System {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> work;
    };
    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        Routine::Handle handle;
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double due;
        float repeat;
        uint64_t order;
        bool dead = false;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void RunPhase(FramePhase phase);
    void RunFirstFrames();
    void RunTicks(bool late);
    void RunRoutines();
    void RunDelayedCalls();
    void RunCleanup();
    void QueueFirstFrame(Component& c);
    void DestroyNodeNow(Node& node);
    static void MarkDestroying(Node& node);
    void DestroyComponentNow(Component& c);
    void CallDestroyedHooks(Node& node);
    std::vector<Scene*> SearchOrder() const;

    Clock clock_;
    Random random_;
    EventBus events_;
    DeferredScheduler deferred_;
    Trace trace_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::vector<Component*> ticks_;       // non-owning; entries are cleared by ~Component
    std::vector<Component*> lateTicks_;
    bool tickHoles_ = false;              // an entry of either list was cleared since the last compaction
    std::vector<Ref<Component>> firstFrames_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutine_ = 1;
    std::vector<DelayedCall> delayed_;
    uint64_t delayedOrder_ = 0;
    std::vector<PendingDestroy> destroyQueue_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    int treeLock_ = 0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    friend class TreeLock;
};

/// Marks the tree as being walked for the lifetime of the guard.
class TreeLock {
public:
    explicit TreeLock(Engine* e) : e_(e) { if (e_) ++e_->treeLock_; }
    ~TreeLock() { if (e_) --e_->treeLock_; }
    TreeLock(const TreeLock&) = delete;
    TreeLock& operator=(const TreeLock&) = delete;

private:
    Engine* e_;
};

/// Starts a routine on a component: `StartRoutine(*this, Blink())`.
inline RoutineId StartRoutine(Component& owner, Routine r) { return Engine::Get().StartRoutine(owner, std::move(r)); }

}  // namespace sea
