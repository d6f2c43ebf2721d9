#pragma once
// A box collider: `size` and `offset` in the node's local units (a 100 x 100 box on a UI node at
// 100 UI units per world unit covers 1 x 1 world unit). Turns, scales and mirrors with its node.
#include "platform/physics/Collider2D.h"

namespace sea {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 Size() const { return size_; }
    /// Negative sizes count as their magnitude; a zero size touches nothing.
    void SetSize(Vec2 size) { size_ = size; }

    ColliderShape BuildShape() const override { return ColliderShape::Box(offset_, size_ * 0.5f); }
    void ShapeKey(std::vector<float>& key) const override {
        key.insert(key.end(), {offset_.x, offset_.y, size_.x, size_.y});
    }

    static void Register(TypeRegistry& registry);

  private:
    Vec2 size_{1, 1};
};

}  // namespace sea
