#pragma once
// Colliders as proxies without dynamics: each has a local shape placed by a world matrix, a layer,
// an enabled flag and a trigger flag. Step() finds the touching pairs and reports what changed;
// queries find the proxies at a point or in a circle.
//
// Contacts: two proxies touch when both are enabled and have area, at least one is a trigger,
// the layer matrix lets their layers collide, they are not of the same non-zero group, and their
// shapes overlap or touch. Queries see every enabled proxy with area, triggers included.
//
// Order: proxy ids grow with creation. A contact is (a, b) with a created before b; ended and
// began contacts are each sorted by (a, b); callers dispatch every ended contact before any
// began one. Query results are in creation order; the "first" variants return the earliest.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Contact.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/ProxyId.h"
#include "platform/physics/WorldShape.h"

namespace sea {

/// What a proxy is made from; see CollisionWorld::Create.
struct ProxyDef {
    Handle owner;         // who to tell about contacts (a collider component, for example)
    ColliderShape shape;  // in local space
    Mat4 world;           // places the local shape; only its xy part is used
    int layer = 0;        // 0..31
    bool enabled = true;
    bool isTrigger = false;
    uint64_t group = 0;  // proxies sharing a non-zero group never touch each other (colliders of one node)
};

/// The contacts that changed in one Step().
struct ContactChanges {
    std::vector<Contact> ended;  // sorted by (a, b); includes pairs of proxies disabled or removed since
    std::vector<Contact> began;  // sorted by (a, b)
};

class CollisionWorld {
  public:
    /// Adds a proxy; it takes part in contacts from the next Step() and in queries at once.
    ProxyId Create(const ProxyDef& def);
    /// Removes a proxy; its contacts end at the next Step(). False (logged) for an unknown id.
    bool Remove(ProxyId id);
    /// True while the proxy exists.
    bool Exists(ProxyId id) const { return Find(id) != nullptr; }
    size_t ProxyCount() const { return proxies_.size(); }

    /// Moves the proxy; cheap when the matrix did not change.
    void SetTransform(ProxyId id, const Mat4& world);
    void SetShape(ProxyId id, const ColliderShape& shape);
    /// A disabled proxy keeps its settings but touches nothing and is not found by queries.
    void SetEnabled(ProxyId id, bool enabled);
    /// Out-of-range layers are logged and leave the layer unchanged.
    void SetLayer(ProxyId id, int layer);
    void SetTrigger(ProxyId id, bool isTrigger);
    void SetGroup(ProxyId id, uint64_t group);

    /// Owner of the proxy; empty for an unknown id.
    Handle Owner(ProxyId id) const;
    /// Layer of the proxy; -1 for an unknown id.
    int Layer(ProxyId id) const;
    bool IsEnabled(ProxyId id) const;
    bool IsTrigger(ProxyId id) const;
    /// The proxy's shape in the world as last placed; an empty shape for an unknown id.
    const WorldShape& Shape(ProxyId id) const;

    /// Which pairs of layers may touch; changes take effect at the next Step().
    LayerCollisionMatrix& Matrix() { return matrix_; }
    const LayerCollisionMatrix& Matrix() const { return matrix_; }

    /// Recomputes the touching pairs and returns what changed since the previous Step(). The result
    /// stays valid until the next Step().
    const ContactChanges& Step();
    /// The touching pairs found by the last Step(), sorted by (a, b).
    const std::vector<Contact>& Contacts() const { return contacts_; }
    /// Ends the proxy's contacts now and returns them, sorted by (a, b), so that a caller can report
    /// them while both sides still exist. The next Step() does not report them again, and begins
    /// them anew if the proxy is still there and touching.
    std::vector<Contact> TakeContacts(ProxyId id);

    /// Every proxy containing the point (boundary included) whose layer is in the mask.
    std::vector<ProxyId> OverlapPoint(Vec2 point, LayerMask mask = LayerMask::DefaultQueryLayers()) const;
    /// The earliest-created proxy containing the point, or an empty id.
    ProxyId OverlapPointFirst(Vec2 point, LayerMask mask = LayerMask::DefaultQueryLayers()) const;
    /// Every proxy touching the circle; a radius of 0 or less asks for the point.
    std::vector<ProxyId> OverlapCircle(Vec2 centre, float radius,
                                       LayerMask mask = LayerMask::DefaultQueryLayers()) const;
    /// The earliest-created proxy touching the circle, or an empty id.
    ProxyId OverlapCircleFirst(Vec2 centre, float radius,
                               LayerMask mask = LayerMask::DefaultQueryLayers()) const;

  private:
    struct Proxy {
        ProxyId id;
        Handle owner;
        int layer = 0;
        bool enabled = true;
        bool trigger = false;
        uint64_t group = 0;
        ColliderShape local;
        Mat4 world;
        WorldShape shape;
    };

    Proxy* Find(ProxyId id);
    const Proxy* Find(ProxyId id) const;
    Proxy* FindOrLog(ProxyId id, const char* what);
    bool MayTouch(const Proxy& p, const Proxy& q) const;
    template <class Hit>
    void Query(const Aabb& area, LayerMask mask, Hit&& hit) const;

    std::vector<Proxy> proxies_;  // ascending id
    uint32_t nextId_ = 1;
    LayerCollisionMatrix matrix_;
    BroadPhase broadPhase_;
    std::vector<Contact> contacts_;
    ContactChanges changes_;
    // Scratch storage kept between steps.
    std::vector<BroadPhase::Entry> entries_;
    std::vector<std::pair<uint32_t, uint32_t>> candidates_;
    std::vector<Contact> next_;
};

}  // namespace sea
