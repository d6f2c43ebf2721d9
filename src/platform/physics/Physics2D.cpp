/*
 * Connects the engine's colliders and bodies to a collision world and turns the world's contact
 * changes into trigger hook calls. Adding a collider creates a proxy, syncing copies the node's
 * state into it, and a step yields contacts whose owner handles are resolved again when they are
 * reported. Hooks may add, disable or destroy objects while contacts are being reported, so the
 * lists are copied and objects are held through refs. The reporting flag, the next-enter index and
 * the queue of caused exits together decide what a removal in the middle of a report does.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace sea {

namespace {

Physics2D* g_physics = nullptr;

Collider2D* ColliderOf(Handle owner) {
    return dynamic_cast<Collider2D*>(ObjectTable::Resolve(owner));
}

// Calls the hook on every component of the node that is not being destroyed. A hook may destroy
// anything, so everything is looked up again through handles.
void Notify(Node& node, const Ref<Collider2D>& other, bool enter) {
    // A copy, because a hook may change the node's component list during the loop.
    std::vector<Ref<Component>> components(node.Components().begin(), node.Components().end());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        Collider2D* o = other.Get();
        if (!o) return;
        if (!c || c->IsDestroying()) continue;
        if (enter)
            c->OnTriggerEnter(*o);
        else
            c->OnTriggerExit(*o);
    }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    if (g_physics) Log::Error("A second Physics2D was created; it replaces the first as the current one");
    g_physics = this;
    for (Collider2D* c : engine_.FindComponents<Collider2D>())
        if (c->IsActiveAndEnabled()) AddCollider(*c);
    for (Rigidbody2D* b : engine_.FindComponents<Rigidbody2D>())
        if (b->IsActiveAndEnabled()) AddBody(*b);
    systemId_ = engine_.AddSystem(FramePhase::Triggers, "physics triggers", [this] { Update(); });
}

Physics2D::~Physics2D() {
    // The registered callback captures `this`, so it must be gone before the object is.
    engine_.RemoveSystem(systemId_);
    // Colliders can outlive this system. A stale proxy id would make AddCollider of a later system
    // return early and leave the collider out.
    for (Entry& e : colliders_)
        if (Collider2D* c = e.collider.Get()) c->proxy_ = {};
    // A newer instance may have become the current one, and its pointer must stay.
    if (g_physics == this) g_physics = nullptr;
}

Physics2D* Physics2D::TryGet() {
    return g_physics;
}

// ---- colliders and bodies ----

void Physics2D::AddCollider(Collider2D& c) {
    // A collider that has a proxy is registered already, so a repeated call changes nothing.
    if (c.proxy_) return;
    Node& node = c.GetNode();
    ProxyDef def;
    def.owner = c.GetHandle();
    def.shape = c.BuildShape();
    // Records the numbers this shape is built from; SyncCollider compares against them to decide
    // on a rebuild.
    c.builtKey_.clear();
    c.ShapeKey(c.builtKey_);
    def.world = node.WorldMatrix();
    // Stores the node's own value even when it is out of range, so the next sync sees no change
    // and does not log again.
    c.syncedLayer_ = node.Layer();
    if (node.Layer() < 0 || node.Layer() >= 32) {
        Log::Error(c.TypeName() + " on '" + node.Path() + "': layer " + std::to_string(node.Layer()) +
                   " is outside 0..31; using 0");
        def.layer = 0;
    } else {
        def.layer = node.Layer();
    }
    def.isTrigger = c.IsTrigger();
    def.group = node.InstanceId();
    c.proxy_ = world_.Create(def);
    // Appending keeps the list in ascending id order as ids grow with creation; the binary search
    // in RemoveCollider depends on that.
    colliders_.push_back({c.proxy_, Ref<Collider2D>(c)});
}

void Physics2D::RemoveCollider(Collider2D& c) {
    const ProxyId id = c.proxy_;
    if (!id) return;
    // Cleared before any hook can run, so a nested RemoveCollider for the same collider returns at
    // the check above.
    c.proxy_ = {};
    // Taken before the proxy is removed, so that the exits can still be reported afterwards.
    std::vector<Contact> taken = world_.TakeContacts(id);
    world_.Remove(id);
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Entry& e, ProxyId v) { return e.id < v; });
    if (it != colliders_.end() && it->id == id) colliders_.erase(it);
    // A contact whose enter is still pending is dropped with no call at all. During a report the
    // exit is queued; at other times the hooks run right here.
    for (const Contact& contact : taken) {
        if (CancelPendingEnter(contact)) continue;
        if (reporting_)
            causedExits_.push_back(contact);
        else
            Dispatch(contact, false);
    }
}

void Physics2D::SyncCollider(Collider2D& c) {
    if (!c.proxy_) return;
    Node& node = c.GetNode();
    world_.SetTransform(c.proxy_, node.WorldMatrix());
    world_.SetTrigger(c.proxy_, c.IsTrigger());
    world_.SetEnabled(c.proxy_, !c.IsDestroying());  // destroyed this frame: gone for contacts and queries
    if (node.Layer() != c.syncedLayer_) {
        // Updated before the range check, so a bad layer is logged once per change. Going from 3
        // to 40 logs one error and leaves the proxy on 3.
        c.syncedLayer_ = node.Layer();
        if (node.Layer() >= 0 && node.Layer() < 32)
            world_.SetLayer(c.proxy_, node.Layer());
        else
            Log::Error(c.TypeName() + " on '" + node.Path() + "': layer " + std::to_string(node.Layer()) +
                       " is outside 0..31; keeping the previous one");
    }
    // Comparing keys avoids rebuilding an unchanged shape on every sync, which for a polygon would
    // mean splitting its outline again. The swap below keeps both buffers' memory in use.
    scratchKey_.clear();
    c.ShapeKey(scratchKey_);
    if (scratchKey_ != c.builtKey_) {
        c.builtKey_.swap(scratchKey_);
        world_.SetShape(c.proxy_, c.BuildShape());
    }
}

void Physics2D::SyncAll() {
    // The index moves on only when the entry stays, because erasing shifts the next entry into the
    // same place.
    for (size_t i = 0; i < colliders_.size();) {
        if (Collider2D* c = colliders_[i].collider.Get()) {
            SyncCollider(*c);
            ++i;
        } else {
            // Freed without being disabled (its node was dropped outside the engine): forget it quietly.
            world_.TakeContacts(colliders_[i].id);
            world_.Remove(colliders_[i].id);
            colliders_.erase(colliders_.begin() + long(i));
        }
    }
}

void Physics2D::AddBody(Rigidbody2D& body) {
    for (const Ref<Rigidbody2D>& b : bodies_)
        if (b == &body) return;
    bodies_.push_back(Ref<Rigidbody2D>(body));
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
    std::erase_if(bodies_, [&](const Ref<Rigidbody2D>& b) { return b == &body; });
}

// ---- the step ----

void Physics2D::Update() {
    // A nested step would overwrite the contact lists and the index that the outer loops are still
    // reading.
    if (reporting_) {
        Log::Error("Physics2D::Update was called from a trigger hook; the nested step is skipped");
        return;
    }
    const float dt = engine_.Time().DeltaTime();
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& b) { return !b.Get(); });
    const std::vector<Ref<Rigidbody2D>> bodies = bodies_;  // a hook may add or remove bodies
    for (const Ref<Rigidbody2D>& ref : bodies)
        if (Rigidbody2D* b = ref.Get(); b && !b->IsDestroying()) b->Integrate(dt, gravity_);

    // Runs after the bodies have been integrated, so the contacts belong to the positions of this
    // step.
    SyncAll();
    const ContactChanges& changes = world_.Step();
    // Copies, because `changes` refers to what the world returned and a hook can reach the world
    // through RemoveCollider. CancelPendingEnter also edits `began_` in place.
    ended_ = changes.ended;
    began_ = changes.began;
    reporting_ = true;
    for (const Contact& c : ended_) {
        Dispatch(c, false);
        DispatchCausedExits();
    }
    for (nextEnter_ = 0; nextEnter_ < began_.size();) {
        // The index advances before the call, so the contact being reported no longer counts as
        // pending. While entry 0 of 3 is reported the index is 1: a hook that removes one of its
        // colliders queues an exit, and only entries 1 and 2 can be cancelled.
        const Contact c = began_[nextEnter_++];
        // An empty `a` marks an enter that was cancelled while it waited.
        if (c.a) Dispatch(c, true);
        DispatchCausedExits();
    }
    reporting_ = false;
    ended_.clear();
    began_.clear();
    nextEnter_ = 0;
}

void Physics2D::DispatchCausedExits() {
    // An exit hook may cause more exits; they join the end of the queue.
    for (size_t i = 0; i < causedExits_.size(); ++i) {
        // Copied, because a hook may append to the queue and move its storage.
        const Contact c = causedExits_[i];
        Dispatch(c, false);
    }
    causedExits_.clear();
}

bool Physics2D::CancelPendingEnter(const Contact& contact) {
    // Outside a report there are no pending enters, so the caller goes on to report the exit.
    if (!reporting_) return false;
    for (size_t i = nextEnter_; i < began_.size(); ++i)
        if (began_[i].SamePair(contact)) {
            began_[i].a = {};  // never entered, so it never exits
            return true;
        }
    return false;
}

void Physics2D::Dispatch(const Contact& contact, bool enter) {
    Collider2D* a = ColliderOf(contact.ownerA);
    Collider2D* b = ColliderOf(contact.ownerB);
    if (!a || !b) return;
    // The hooks on the first node may free either collider or either node, so only refs are used
    // once these are made.
    const Ref<Collider2D> refA(a), refB(b);
    const Ref<Node> nodeA(a->GetNode()), nodeB(b->GetNode());
    if (Node* n = nodeA.Get()) Notify(*n, refB, enter);
    // Without the first collider there is nothing to pass to the second node's hooks.
    if (!refA.Get()) return;
    if (Node* n = nodeB.Get()) Notify(*n, refA, enter);
}

// ---- queries ----

template <class Query>
std::vector<Collider2D*> Physics2D::Collect(Query&& query) {
    SyncAll();
    std::vector<Collider2D*> out;
    // Owners that no longer resolve or are being destroyed are left out, so the result can be
    // shorter than the list of ids.
    for (ProxyId id : query(world_))
        if (Collider2D* c = ColliderOf(world_.Owner(id)); c && !c->IsDestroying()) out.push_back(c);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    if (!g_physics) return {};
    return g_physics->Collect([&](const CollisionWorld& w) { return w.OverlapPoint(point, mask); });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    // Gathers every hit before taking the first, so it costs as much as asking for all of them.
    std::vector<Collider2D*> all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    if (!g_physics) return {};
    return g_physics->Collect([&](const CollisionWorld& w) { return w.OverlapCircle(centre, radius, mask); });
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Collider2D*> all = OverlapCircleAll(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace sea
