#pragma once
// A collider's shape placed in the world: the local shape under the xy part of a world matrix
// (translation, rotation, scale, shear and mirroring). Circles scale by the larger axis scale.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ConvexPolygon.h"

namespace sea {

class WorldShape {
  public:
    /// An empty shape (touches nothing).
    WorldShape() = default;
    /// Places the local shape with the matrix; a matrix that flattens the plane gives an empty shape.
    WorldShape(const ColliderShape& local, const Mat4& world) { Place(local, world); }
    /// Re-places the shape, reusing the storage of the previous placement.
    void Place(const ColliderShape& local, const Mat4& world);
    /// A circle given directly in world space (queries).
    static WorldShape WorldCircle(Vec2 centre, float radius);

    /// True when the shape has no area and so never touches or contains anything.
    bool IsEmpty() const { return empty_; }
    /// Bounds of the shape; meaningless when empty.
    const Aabb& Bounds() const { return bounds_; }
    /// True when the point lies inside or on the boundary.
    bool Contains(Vec2 point) const;
    /// True when the shapes touch or intersect; never for an empty shape.
    bool Overlaps(const WorldShape& other) const;

    bool IsCircle() const { return circle_; }
    Vec2 Centre() const { return centre_; }
    float Radius() const { return radius_; }
    const std::vector<ConvexPolygon>& Pieces() const { return pieces_; }

  private:
    std::vector<ConvexPolygon> pieces_;
    Aabb bounds_;
    Vec2 centre_;
    float radius_ = 0;
    bool circle_ = false;
    bool empty_ = true;
};

}  // namespace sea
