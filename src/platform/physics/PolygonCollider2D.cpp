/*
 * Supplies a polygon outline as a collision shape and as a change key; a value that affects the
 * shape must also be in the key, or editing it would cause no rebuild.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

ColliderShape PolygonCollider2D::BuildShape() const {
    if (points_.empty()) return ColliderShape();  // not set up yet: nothing to complain about
    return ColliderShape::Polygon(points_, offset_, "on '" + GetNode().Path() + "'");
}

void PolygonCollider2D::ShapeKey(std::vector<float>& key) const {
    // One point (1,2) with no offset gives 0, 0, 1, 1, 2.
    key.insert(key.end(), {offset_.x, offset_.y, float(points_.size())});
    for (Vec2 p : points_) key.insert(key.end(), {p.x, p.y});
}

void PolygonCollider2D::Register(TypeRegistry& r) {
    r.Add<PolygonCollider2D, Collider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::points_);
}

}  // namespace sea
