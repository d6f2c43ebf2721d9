#pragma once
// Base of the 2D colliders. While live (enabled on an active node) a collider is a proxy in the
// Physics2D world that follows its node's world matrix and layer every frame.
//
// Trigger contacts need at least one trigger collider of the pair and no rigid body. Both nodes
// hear of them: every component of each node (disabled ones included, not ones being destroyed)
// gets OnTriggerEnter / OnTriggerExit with the other collider. Enters are found at the trigger step
// of the frame. Exits are found there too for colliders that moved apart, and at once, while both
// colliders still exist, for a collider that is disabled, deactivated or destroyed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ProxyId.h"
#include "platform/physics/WorldShape.h"

namespace sea {

class TypeRegistry;

class Collider2D : public Component {
  public:
    bool IsTrigger() const { return isTrigger_; }
    /// Takes effect at the next trigger step.
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    /// Shift of the shape in the node's local units.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    /// True when the world point lies inside the collider as its node stands now.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The collider as its node stands now, in world space (empty when it has no area).
    WorldShape CurrentShape() const;
    /// The collider's proxy while it is live in a Physics2D world; empty otherwise.
    ProxyId Proxy() const { return proxy_; }

    /// The shape in the node's local space, built from the current fields.
    virtual ColliderShape BuildShape() const = 0;
    /// Appends every value the shape is built from; a change rebuilds the shape at the next sync.
    virtual void ShapeKey(std::vector<float>& key) const = 0;

    /// Joins the Physics2D world (its enters come at the next trigger step).
    void OnEnabled() override;
    /// Leaves the Physics2D world; its contacts end at once, both sides hearing the exits.
    void OnDisabled() override;

    static void Register(TypeRegistry& registry);

  protected:
    bool isTrigger_ = false;
    Vec2 offset_;

  private:
    friend class Physics2D;
    ProxyId proxy_;
    std::vector<float> builtKey_;  // the ShapeKey the proxy's shape was built from
    int syncedLayer_ = 0;
};

}  // namespace sea
