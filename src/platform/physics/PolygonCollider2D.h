#pragma once
// A polygon collider: an outline in the node's local units (either winding, concave allowed),
// shifted by `offset`. It is split into convex pieces when its points change, not every frame.
// No points: touches nothing. An unusable outline is logged with the node's path.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace sea {

class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }

    ColliderShape BuildShape() const override;
    void ShapeKey(std::vector<float>& key) const override;

    static void Register(TypeRegistry& registry);

  private:
    std::vector<Vec2> points_;
};

}  // namespace sea
