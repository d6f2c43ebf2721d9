/*
 * Drives the frame and owns the scenes, and carries components from creation through ticking to
 * destruction. Step advances the clock, then runs registered systems, first frames, ticks,
 * routines and delayed calls in a fixed order, with cleanup just before drawing. Hooks can change
 * nearly anything while a list is being walked, so the code holds weak Refs and checks them after
 * a hook, looks entries up again by id, and blanks list entries that a later step compacts.
 * Destroy only marks and queues; RunCleanup does the real work through DestroyNodeNow and
 * DestroyComponentNow.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    if (g_engine) Log::Error("A second engine was created; the first one stays current");
    else g_engine = this;
    persistent_->SetLive(true);
    trace_.SetClock([this] { return clock_.FrameCount(); }, [this] { return clock_.Time(); });
}

// Pending calls and routines go first so that none can fire into a half-destroyed tree. g_engine
// is cleared last because component destructors reach the tick lists through it.
Engine::~Engine() {
    deferred_.KillAll();
    for (auto& r : routines_)
        if (r.handle) Routine::DestroyChain(r.handle);
    routines_.clear();
    UnloadAllScenes();
    std::vector<Ref<Node>> roots(persistent_->Roots().begin(), persistent_->Roots().end());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Node* n = it->Get()) DestroyNodeNow(*n);
    persistent_.reset();
    systems_.clear();
    if (g_engine == this) g_engine = nullptr;
}

// Needs a living engine, since the pointer is dereferenced unchecked; TryGet returns nullptr when
// there is none.
Engine& Engine::Get() { return *g_engine; }
Engine* Engine::TryGet() { return g_engine; }

// ---- systems and the frame ----

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> work) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(name), std::move(work)});
    return id;
}

// Only empties the work, so indices stay valid for a RunPhase in progress; Step erases the entry
// later in the frame.
void Engine::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.work = nullptr;
}

void Engine::RunPhase(FramePhase phase) {
    // A system may add or remove systems while running.
    for (size_t i = 0; i < systems_.size(); ++i) {
        // The function is copied below because the system may remove itself, or add one and
        // reallocate systems_, while it runs.
        if (systems_[i].phase != phase || !systems_[i].work) continue;
        auto work = systems_[i].work;
        work();
    }
}

void Engine::Step(float measuredSeconds) {
    clock_.Advance(measuredSeconds);
    // Set before any phase runs, so delays count from this frame's time. A zero-delay call
    // scheduled in OnTick is therefore due in this same frame's deferred_.Run, while one scheduled
    // in OnLateTick waits for the next frame.
    deferred_.SetNow(clock_.Time(), clock_.RealTime());
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::PointerDispatch);
    RunPhase(FramePhase::Answers);
    RunFirstFrames();
    RunPhase(FramePhase::FirstFrame);
    RunPhase(FramePhase::Triggers);
    RunTicks(false);
    RunPhase(FramePhase::Tick);
    RunRoutines();
    RunDelayedCalls();
    deferred_.Run(clock_.Time(), clock_.RealTime());
    RunPhase(FramePhase::Scheduled);
    RunPhase(FramePhase::Tweens);
    RunTicks(true);
    RunPhase(FramePhase::LateTick);
    // Runs after the late ticks and before Draw, so a node destroyed in OnTick is gone from the
    // tree before the frame is drawn.
    RunCleanup();
    RunPhase(FramePhase::Cleanup);
    std::erase_if(systems_, [](const System& s) { return !s.work; });
    RunPhase(FramePhase::Draw);
}

// ---- lifecycle ----

void Engine::ActivateComponent(Component& c) {
    Ref<Component> self(c);
    if (!c.created_) {
        c.created_ = true;
        c.OnCreated();
        if (!self.Get()) return;
    }
    // Tested afresh, since OnCreated may have disabled the component, deactivated its node or
    // marked it for destruction.
    if (c.enabled_ && !c.live_ && c.node_->ActiveInHierarchy() && !c.destroying_) {
        c.live_ = true;
        Node::StructureChanged();
        c.OnEnabled();
        if (!self.Get()) return;
        if (!c.started_ && g_engine) g_engine->QueueFirstFrame(c);
    }
}

void Engine::DeactivateComponent(Component& c, Engine* engine) {
    Ref<Component> self(c);
    if (c.live_) {
        // Cleared before the hook, so a SetEnabled(false) inside OnDisabled does not call the hook
        // a second time.
        c.live_ = false;
        Node::StructureChanged();
        c.OnDisabled();
        if (!self.Get()) return;
    }
    // Routines stop even if the component was already disabled. SetEnabled(false) does not come
    // through here and leaves them running.
    if (engine) engine->StopRoutines(c);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        // Without an active node only the flag is stored; OnEnabled then waits for the node's
        // activation.
        if (node_ && node_->ActiveInHierarchy()) Engine::ActivateComponent(*this);
    } else if (live_) {
        live_ = false;
        Node::StructureChanged();
        OnDisabled();
    }
}

Component::~Component() {
    Node::StructureChanged();
    // The tick lists hold raw pointers, so a component must leave them before its memory goes.
    if (g_engine) g_engine->Unlist(*this);
}

const TypeInfo* Component::Type() const {
    // Looked up by dynamic type on first use and cached; a failed lookup is not cached and is
    // tried again on the next call.
    if (!type_) const_cast<Component*>(this)->type_ = TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    return type_;
}

std::string Component::TypeName() const {
    const TypeInfo* t = Type();
    return t ? t->Name() : std::string(typeid(*this).name());
}

void Engine::QueueFirstFrame(Component& c) {
    if (c.firstFrameQueued_) return;
    c.firstFrameQueued_ = true;
    firstFrames_.push_back(Ref<Component>(c));
}

// Blanks the slots instead of erasing them, because RunTicks may be walking the list by index and
// other components store their own positions in it.
void Engine::Unlist(Component& c) {
    if (c.tickSlot_ >= 0 && size_t(c.tickSlot_) < ticks_.size() && ticks_[size_t(c.tickSlot_)] == &c) {
        ticks_[size_t(c.tickSlot_)] = nullptr;
        tickHoles_ = true;
    }
    if (c.lateTickSlot_ >= 0 && size_t(c.lateTickSlot_) < lateTicks_.size() &&
        lateTicks_[size_t(c.lateTickSlot_)] == &c) {
        lateTicks_[size_t(c.lateTickSlot_)] = nullptr;
        tickHoles_ = true;
    }
    c.tickSlot_ = c.lateTickSlot_ = -1;
}

void Engine::RunFirstFrames() {
    std::vector<Ref<Component>> batch;
    // Swapped out so that components queued by these hooks wait for the next frame: one first
    // enabled during frame 10's ticks gets OnFirstFrame in frame 11.
    batch.swap(firstFrames_);
    for (auto& r : batch) {
        Component* c = r.Get();
        if (!c) continue;
        c->firstFrameQueued_ = false;
        if (c->started_ || !c->live_ || c->destroying_) continue;  // re-queued when enabled again
        c->started_ = true;
        // Joins both tick lists without knowing whether the type ticks; RunTicks drops it after
        // the first call that reaches a base hook. Ticks thus follow first-frame order.
        c->tickSlot_ = int(ticks_.size());
        ticks_.push_back(c);
        c->lateTickSlot_ = int(lateTicks_.size());
        lateTicks_.push_back(c);
        c->OnFirstFrame();
    }
}

void Engine::RunTicks(bool late) {
    auto& list = late ? lateTicks_ : ticks_;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || c->destroying_) continue;
        if (late) {
            // Reset before the call so that only the base hook can set it. An override that calls
            // the base version would therefore be dropped from the list as well.
            c->lateTickUnused_ = false;
            c->OnLateTick();
        } else {
            c->tickUnused_ = false;
            c->OnTick();
        }
        // The destructor blanks the slot through Unlist, so a mismatch means c may dangle and must
        // not be read.
        if (list[i] != c) continue;  // destroyed during its own tick
        if (late ? c->lateTickUnused_ : c->tickUnused_) {
            // The base hook ran: this type does not tick; drop it from the list for good.
            list[i] = nullptr;
            (late ? c->lateTickSlot_ : c->tickSlot_) = -1;
            tickHoles_ = true;
        }
    }
}

// ---- scenes ----

Scene* Engine::AddScene(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    // Added before it goes live, so that hooks run by SetLive can already find its nodes through
    // FindNode.
    scenes_.push_back(std::move(scene));
    Node::StructureChanged();
    {
        TreeLock lock(this);
        raw->SetLive(true);
    }
    return raw;
}

void Engine::UnloadAllScenes() {
    while (!scenes_.empty()) {
        std::unique_ptr<Scene> s = std::move(scenes_.back());
        // Taken off the list before its nodes die, so searches made by their hooks no longer see
        // this scene; s keeps it alive until the loop body ends.
        scenes_.pop_back();
        std::vector<Ref<Node>> roots(s->Roots().begin(), s->Roots().end());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (Node* n = it->Get()) DestroyNodeNow(*n);
    }
}

// Moves the whole tree that contains the node, not just the node, and does nothing if that tree is
// already persistent.
void Engine::KeepAcrossLoads(Node& node) {
    Node& root = *node.Root();
    if (root.GetScene() == persistent_.get()) return;
    root.SetParent(nullptr);
    std::unique_ptr<Node> owned = root.Detach();
    if (!owned) return;
    // Moving between live scenes is not a de- and re-activation: keep the flags as they are.
    const bool active = root.activeInHierarchy_;
    persistent_->MutableRoots().push_back(std::move(owned));
    root.SetSceneRecursive(persistent_.get());
    root.activeInHierarchy_ = active;
}

// Loaded scenes come first, in the order they were added, so their nodes win over persistent ones
// with the same path.
std::vector<Scene*> Engine::SearchOrder() const {
    std::vector<Scene*> order;
    for (auto& s : scenes_) order.push_back(s.get());
    order.push_back(persistent_.get());
    return order;
}

Node* Engine::FindNode(std::string_view path) const {
    for (Scene* s : SearchOrder())
        if (Node* n = s->Find(path)) return n;
    return nullptr;
}

namespace {
// Checks direct children before descending, but then goes depth first by branch: with children A
// and B, a match at A/x/name is found before one at B/name.
Node* FindByNameBelow(Node& n, std::string_view name) {
    for (auto& c : n.Children())
        if (c->Name() == name) return c.get();
    for (auto& c : n.Children())
        if (Node* f = FindByNameBelow(*c, name)) return f;
    return nullptr;
}
}  // namespace

Node* Engine::FindNodeByName(std::string_view name) const {
    auto order = SearchOrder();
    for (Scene* s : order)
        for (auto& r : s->Roots())
            if (r->Name() == name && r->ActiveInHierarchy()) return r.get();
    for (Scene* s : order)
        for (auto& r : s->Roots())
            if (r->ActiveInHierarchy())
                if (Node* f = FindByNameBelow(*r, name); f && f->ActiveInHierarchy()) return f;
    return nullptr;
}

// ---- destruction ----

void Engine::MarkDestroying(Node& n) {
    Node::StructureChanged();
    n.destroying_ = true;
    for (auto& c : n.Components()) c->destroying_ = true;
    for (auto& ch : n.Children()) MarkDestroying(*ch);
}

void Engine::Destroy(Node& node, float delay) {
    if (node.destroying_) return;
    // A delayed target stays unmarked and keeps ticking until due. The delay is in game time: 2
    // seconds asked for at 5.0 fall due in the first cleanup at 7.0 or later.
    if (delay <= 0) MarkDestroying(node);
    destroyQueue_.push_back({Ref<Object>(&node), clock_.Time() + double(std::max(delay, 0.0f))});
}

void Engine::Destroy(Component& component, float delay) {
    if (component.destroying_) return;
    if (delay <= 0) {
        component.destroying_ = true;
        Node::StructureChanged();
    }
    destroyQueue_.push_back({Ref<Object>(&component), clock_.Time() + double(std::max(delay, 0.0f))});
}

void Engine::DestroyImmediate(Node& node) {
    if (TreeLocked()) {
        Log::Error("Node '" + node.Path() +
                   "' cannot be destroyed at once while the tree is being walked; it is destroyed at the end "
                   "of the frame instead (use Destroy)");
        Destroy(node);
        return;
    }
    DestroyNodeNow(node);
}

void Engine::DestroyImmediate(Component& component) { DestroyComponentNow(component); }

// Works from the deepest children up and from last to first, over weak copies, since a hook may
// destroy siblings. created_ is cleared before OnDestroyed so the hook runs once.
void Engine::CallDestroyedHooks(Node& node) {
    std::vector<Ref<Node>> kids(node.Children().begin(), node.Children().end());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Node* k = it->Get()) CallDestroyedHooks(*k);
    std::vector<Ref<Component>> comps(node.Components().begin(), node.Components().end());
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        Component* c = it->Get();
        if (!c) continue;
        StopRoutines(*c);
        if (c->created_) {
            c->created_ = false;
            c->OnDestroyed();
        }
    }
}

void Engine::DestroyNodeNow(Node& node) {
    Ref<Node> self(node);
    MarkDestroying(node);
    {
        // While the lock is held, a DestroyImmediate on a node from a hook is turned into a queued
        // Destroy. It is released before the subtree is detached and freed.
        TreeLock lock(this);
        node.UpdateActiveInHierarchy(false);  // OnDisabled below, children first
        if (self.Get()) CallDestroyedHooks(node);
    }
    if (Node* n = self.Get()) {
        std::unique_ptr<Node> owned = n->Detach();
        owned.reset();
    }
}

void Engine::DestroyComponentNow(Component& c) {
    Ref<Component> self(c);
    c.destroying_ = true;
    Node::StructureChanged();
    if (c.live_) {
        c.live_ = false;
        c.OnDisabled();
    }
    if (!self.Get()) return;
    StopRoutines(c);
    if (c.created_) {
        c.created_ = false;
        c.OnDestroyed();
    }
    if (!self.Get()) return;
    auto& list = c.node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Taken out of the list before it is freed, so the destructor does not run while the
            // node still lists the component.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            break;
        }
}

void Engine::RunCleanup() {
    // Destruction hooks may destroy more; repeat until nothing due is left.
    for (int pass = 0; pass < 64; ++pass) {
        std::vector<PendingDestroy> due;
        const double now = clock_.Time();
        for (auto& p : destroyQueue_)
            if (p.due <= now) due.push_back(p);
        // Removed before any hook runs, because hooks push new entries onto this queue. Their
        // zero-delay requests are due at the same time and are taken by the next pass.
        std::erase_if(destroyQueue_, [now](const PendingDestroy& p) { return p.due <= now; });
        if (due.empty()) break;
        for (auto& p : due) {
            Object* o = p.target.Get();
            if (!o) continue;
            if (auto* n = dynamic_cast<Node*>(o)) DestroyNodeNow(*n);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.target.Get(); });
    // Compact the tick lists when entries left them.
    if (!tickHoles_) return;
    tickHoles_ = false;
    // Closes the gaps in order and rewrites the stored slots: A, null, B becomes A in slot 0 and B
    // in slot 1. No tick loop is running at this point of the frame.
    auto compact = [](std::vector<Component*>& list, bool late) {
        size_t w = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (Component* c = list[i]) {
                (late ? c->lateTickSlot_ : c->tickSlot_) = int(w);
                list[w++] = c;
            }
        list.resize(w);
    };
    compact(ticks_, false);
    compact(lateTicks_, true);
}

// ---- routines ----

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextRoutine_++;
    // Listed before its first step, so that code inside the routine can already find it by owner.
    // An empty routine returned 0 above and is not listed.
    routines_.push_back({id, Ref<Component>(owner), h});
    size_t index = routines_.size() - 1;
    // The first segment runs now. It may start or stop routines, so look the entry up again.
    bool done = Routine::Step(h, clock_.Time(), clock_.RealTime(), clock_.FrameCount());
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
    (void)index;
    if (it == routines_.end()) return id;
    if (done || !it->handle || !owner.GetNode().ActiveInHierarchy()) {
        if (it->handle) Routine::DestroyChain(it->handle);
        routines_.erase(it);
    }
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && r.handle) {
            Routine::Handle h = r.handle;
            // Cleared before the chain is destroyed, so a nested stop finds nothing to destroy
            // twice. The empty entry stays until RunRoutines erases it, which keeps indices
            // steady.
            r.handle = {};
            Routine::DestroyChain(h);
        }
}

void Engine::StopRoutines(const Component& owner) {
    const Handle oh = owner.GetHandle();
    for (auto& r : routines_)
        if (r.owner.GetHandle() == oh && r.handle) {
            Routine::Handle h = r.handle;
            r.handle = {};
            Routine::DestroyChain(h);
        }
}

size_t Engine::RoutineCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return bool(r.handle); }));
}

void Engine::RunRoutines() {
    const double t = clock_.Time(), rt = clock_.RealTime();
    const long f = clock_.FrameCount();
    const size_t n = routines_.size();  // routines started now wait for the next frame
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Routine::Handle h = routines_[i].handle;
        if (!h) continue;
        Component* owner = routines_[i].owner.Get();
        // Disabling just the component does not end its routines; an inactive node or a destroyed
        // owner does.
        if (!owner || owner->destroying_ || !owner->GetNode().ActiveInHierarchy()) {
            routines_[i].handle = {};
            Routine::DestroyChain(h);
            continue;
        }
        // A routine cannot be destroyed while it runs: StopRoutine from inside clears the
        // entry's handle first, and the frame is destroyed here once it has suspended.
        RoutineId id = routines_[i].id;
        bool done = Routine::Step(h, t, rt, f);
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
        if (done && it != routines_.end() && it->handle) {
            it->handle = {};
            Routine::DestroyChain(h);
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

// ---- named delayed calls ----

bool Engine::Invoke(Component& owner, const std::string& name, float delay, float repeat) {
    const TypeInfo* t = owner.Type();
    const MethodInfo* m = t ? t->FindMethod(name) : nullptr;
    // Only methods without an argument qualify, since the call is later made by name alone.
    if (!m || m->arg != ArgKind::None) {
        Log::Error("Delayed call '" + name + "' is not a method of " + owner.TypeName() + " on '" +
                   owner.GetNode().Path() + "'; nothing is scheduled");
        return false;
    }
    delayed_.push_back({Ref<Component>(owner), name, clock_.Time() + double(std::max(delay, 0.0f)),
                        repeat, delayedOrder_++});
    return true;
}

void Engine::CancelInvoke(const Component& owner, const std::string& name) {
    for (auto& d : delayed_)
        if (d.owner.GetHandle() == owner.GetHandle() && d.name == name) d.dead = true;
}

void Engine::CancelInvoke(const Component& owner) {
    for (auto& d : delayed_)
        if (d.owner.GetHandle() == owner.GetHandle()) d.dead = true;
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
    // A one-shot call is marked dead before its method runs, so inside that method this returns
    // false; for a repeating call it returns true.
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return !d.dead && d.owner.GetHandle() == owner.GetHandle() && d.name == name && d.owner.Get();
    });
}

void Engine::RunDelayedCalls() {
    const double now = clock_.Time();
    std::vector<std::pair<std::pair<double, uint64_t>, size_t>> due;
    for (size_t i = 0; i < delayed_.size(); ++i)
        if (!delayed_[i].dead && delayed_[i].due <= now) due.push_back({{delayed_[i].due, delayed_[i].order}, i});
    std::sort(due.begin(), due.end());
    // Calls are tracked by their order number because a method may add entries and reallocate
    // delayed_.
    std::vector<uint64_t> orders;
    for (auto& d : due) orders.push_back(delayed_[d.second].order);
    for (uint64_t order : orders) {
        auto it = std::find_if(delayed_.begin(), delayed_.end(), [order](auto& d) { return d.order == order; });
        if (it == delayed_.end() || it->dead) continue;
        Component* c = it->owner.Get();
        if (!c || c->destroying_) {
            it->dead = true;
            continue;
        }
        std::string name = it->name;
        // Counted from the old due time, not from now, so lateness does not add up: due at 1.0
        // with repeat 0.5 and run at 1.02, the next is due at 1.5. After a long frame a call
        // catches up once per frame.
        if (it->repeat > 0) it->due += double(it->repeat);
        else it->dead = true;
        CallMethod(*c, name);  // may add or cancel delayed calls
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.dead || !d.owner.Get(); });
}

}  // namespace sea
