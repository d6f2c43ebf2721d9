#include "core/DeferredCall.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace seaside {

namespace {

// One call as asked for: what to run, when, and how it is scheduled again.
struct Call {
    DeferredCall::Action action;
    double due;  // game time
    long frame;  // the frame that scheduled it
    std::string tag;
    sea::Handle owner;
    bool guarded;
};

// Where a call stands: its current scheduler entry and the scene that was active when it
// was made (compared, never dereferenced).
struct Entry {
    sea::DeferredScheduler::Id id = 0;
    const sea::Scene* scene = nullptr;
    uint64_t epoch = 0;
};

struct State {
    sea::Engine* engine = nullptr;
    sea::Connection activated;
    bool keepAcrossLoads = false;
    uint64_t epoch = 0;  // counts scene activations
    uint64_t nextKey = 1;
    size_t purgeAt = 64;
    std::unordered_map<uint64_t, Entry> entries;
};

State& Shared() {
    static State state;
    return state;
}

void OnSceneActivated();

// The state of the running engine, made anew when the engine changed; nullptr without one.
State* Current() {
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) return nullptr;
    State& s = Shared();
    if (s.engine != engine || !s.activated.Connected()) {
        s = State{};
        s.engine = engine;
        s.activated = engine->Events().Subscribe<sea::SceneActivatedEvent>(
            [](const sea::SceneActivatedEvent&) { OnSceneActivated(); });
    }
    return &s;
}

void OnSceneActivated() {
    State& s = Shared();
    if (!s.keepAcrossLoads) {
        const sea::Scene* live = s.engine->ActiveScene();
        for (auto it = s.entries.begin(); it != s.entries.end();) {
            if (it->second.scene != live || it->second.epoch != s.epoch) {
                s.engine->Deferred().Kill(it->second.id);
                it = s.entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++s.epoch;
}

// Forgets entries whose call is no longer pending (run, killed by tag, owner gone).
void Purge(State& s) {
    const sea::DeferredScheduler& d = s.engine->Deferred();
    std::erase_if(s.entries, [&d](const auto& e) { return !d.IsPending(e.second.id); });
    s.purgeAt = std::max<size_t>(64, 2 * s.entries.size());
}

void Fire(uint64_t key, const std::shared_ptr<Call>& call);

sea::DeferredScheduler::Id Post(State& s, uint64_t key, const std::shared_ptr<Call>& call, float delay) {
    return s.engine->Deferred().Schedule(
        delay, [key, call] { Fire(key, call); },
        sea::DeferredScheduler::Options{call->tag, call->owner, false});
}

void Fire(uint64_t key, const std::shared_ptr<Call>& call) {
    State* s = Current();
    if (!s) return;
    const sea::Clock& clock = s->engine->Time();
    const double now = clock.Time();
    // The scheduler counts a delay from its last pass, which for calls made during a frame's
    // ticks is the previous frame: such a call can come up a frame early. Wait for the rest.
    constexpr double kTolerance = 1e-5;
    if (now < call->due - kTolerance || clock.FrameCount() <= call->frame) {
        const float rest = float(std::max(0.0, call->due - now - 2 * kTolerance));
        auto it = s->entries.find(key);
        sea::DeferredScheduler::Id id = Post(*s, key, call, rest);
        if (it != s->entries.end()) it->second.id = id;
        return;
    }
    s->entries.erase(key);
    if (!call->guarded) {
        call->action();
        return;
    }
    try {
        call->action();
    } catch (const std::exception& ex) {
        sea::Log::Error(std::string("DeferredCall: ") + ex.what());
    } catch (...) {
        sea::Log::Error("DeferredCall: unknown exception");
    }
}

void Schedule(float delay, DeferredCall::Action action, std::string tag, sea::Handle owner, bool guarded) {
    State* s = Current();
    if (!s) {
        sea::Log::Error("DeferredCall: no engine is running; the call is dropped");
        return;
    }
    if (!action) return;
    if (s->entries.size() >= s->purgeAt) Purge(*s);
    const sea::Clock& clock = s->engine->Time();
    if (!(delay > 0)) delay = 0;  // negative and NaN delays mean the next frame
    auto call = std::make_shared<Call>(Call{std::move(action), clock.Time() + double(delay),
                                            clock.FrameCount(), std::move(tag), owner, guarded});
    const uint64_t key = s->nextKey++;
    Entry entry;
    entry.scene = s->engine->ActiveScene();
    entry.epoch = s->epoch;
    entry.id = Post(*s, key, call, delay);
    s->entries[key] = entry;
}

}  // namespace

void DeferredCall::Run(float delay, Action action) {
    Schedule(delay, std::move(action), {}, {}, true);
}

void DeferredCall::Run(Action action, float delay) {
    Schedule(delay, std::move(action), {}, {}, true);
}

void DeferredCall::Run(float delay, const std::string& tag, Action action) {
    Schedule(delay, std::move(action), tag, {}, true);
}

void DeferredCall::Run(float delay, const sea::Object& owner, Action action) {
    Schedule(delay, std::move(action), {}, owner.GetHandle(), true);
}

void DeferredCall::SkipFrame(Action action) {
    Schedule(0, std::move(action), {}, {}, false);
}

void DeferredCall::Kill(const std::vector<std::string>& tags) {
    State* s = Current();
    if (!s) return;
    for (auto& tag : tags)
        if (!tag.empty()) s->engine->Deferred().KillTag(tag);  // "" would match every untagged call
    Purge(*s);
}

void DeferredCall::KillAll() {
    State* s = Current();
    if (!s) return;
    s->engine->Deferred().KillAll();
    s->entries.clear();
}

void DeferredCall::Init(bool dontDestroyOnLoad) {
    State* s = Current();
    if (!s) {
        sea::Log::Error("DeferredCall: Init without a running engine");
        return;
    }
    s->keepAcrossLoads = dontDestroyOnLoad;
}

}  // namespace seaside
