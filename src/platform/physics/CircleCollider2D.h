#pragma once
// A circle collider: `radius` and `offset` in the node's local units. Under a non-uniform scale the
// radius follows the larger axis scale.
#include "platform/physics/Collider2D.h"

namespace sea {

class CircleCollider2D : public Collider2D {
  public:
    float Radius() const { return radius_; }
    /// A radius of 0 or less touches nothing.
    void SetRadius(float radius) { radius_ = radius; }

    ColliderShape BuildShape() const override { return ColliderShape::Circle(offset_, radius_); }
    void ShapeKey(std::vector<float>& key) const override {
        key.insert(key.end(), {offset_.x, offset_.y, radius_});
    }

    static void Register(TypeRegistry& registry);

  private:
    float radius_ = 0.5f;
};

}  // namespace sea
