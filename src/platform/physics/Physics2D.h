#pragma once
// The 2D physics system of an engine: owns the collision world, moves rigid bodies, keeps
// colliders on their nodes and calls the trigger hooks. It runs at the trigger step of every
// frame: bodies advance, colliders are placed from their nodes' world matrices and layers, the
// contacts are recomputed, then every exit is called before any enter. Contacts are ordered by
// the creation order of the proxies (a collider gets a new, later proxy each time it is enabled).
//
// Queries place the colliders first, so they see nodes where they stand now. They return
// colliders in proxy order; the pointers are for immediate use (hold a Ref<Collider2D> to keep one).
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBodyState.h"

namespace sea {

class Engine;
class Collider2D;
class Rigidbody2D;

class Physics2D {
  public:
    /// Becomes the current physics system, adopts the colliders and bodies already live, and adds
    /// its step to the engine's trigger phase.
    explicit Physics2D(Engine& engine);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// The current physics system, or nullptr when none exists (colliders then do nothing).
    static Physics2D* TryGet();

    // ---- queries (empty results when no physics system exists) ----
    /// The first collider containing the point whose node's layer is in the mask, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::DefaultQueryLayers());
    /// Every collider containing the point, in proxy order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    LayerMask mask = LayerMask::DefaultQueryLayers());
    /// The first collider touching the circle, or nullptr; a radius of 0 or less asks for the point.
    static Collider2D* OverlapCircle(Vec2 centre, float radius,
                                     LayerMask mask = LayerMask::DefaultQueryLayers());
    /// Every collider touching the circle, in proxy order.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                                     LayerMask mask = LayerMask::DefaultQueryLayers());

    // ---- settings ----
    /// World gravity in world units per second squared; (0, -9.81) until set.
    Vec2 Gravity() const { return gravity_; }
    void SetGravity(Vec2 gravity) { gravity_ = gravity; }
    /// Stops (or allows again) contacts between two layers, from the next trigger step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true) { world_.Matrix().Set(a, b, !ignore); }
    CollisionWorld& World() { return world_; }

    /// One physics step: bodies, placement, contacts, hooks. Called by the engine each frame.
    void Update();

    // ---- used by the components ----
    void AddCollider(Collider2D& collider);
    /// Ends the collider's contacts at once (calling the exits) and forgets its proxy.
    void RemoveCollider(Collider2D& collider);
    /// Places one collider's proxy from its node and fields.
    void SyncCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);

  private:
    struct Entry {
        ProxyId id;
        Ref<Collider2D> collider;
    };

    void SyncAll();
    void Dispatch(const Contact& contact, bool enter);
    void DispatchCausedExits();
    bool CancelPendingEnter(const Contact& contact);
    template <class Query>
    std::vector<Collider2D*> Collect(Query&& query);

    Engine& engine_;
    int systemId_ = 0;
    CollisionWorld world_;
    Vec2 gravity_ = RigidBodyState::kDefaultGravity;
    std::vector<Entry> colliders_;  // ascending proxy id
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<float> scratchKey_;
    // Contacts being reported by Update(); enters not yet called may be cancelled by an exit.
    // Exits caused by a hook wait until the contact being reported has been told to both nodes.
    std::vector<Contact> ended_, began_, causedExits_;
    size_t nextEnter_ = 0;
    bool reporting_ = false;
};

}  // namespace sea
