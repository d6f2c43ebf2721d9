#include "core/Transform2D.h"

#include <cmath>

#include "platform/core/Node.h"

namespace seaside {

void Transform2D::LookAt(sea::Node* tran, const sea::Node* lookAtTarget) {
    if (!tran || !lookAtTarget) return;
    const sea::Vec3 self = tran->Position();
    const sea::Vec3 target = lookAtTarget->Position();
    const sea::Vec2 dir = (target - self).xy().Normalized();
    const float cosine = std::clamp(sea::Vec2::Dot(dir, {1, 0}), -1.0f, 1.0f);
    // A target at the node itself gives no direction: the angle to a zero vector counts as 0.
    const float a = dir.SqrLength() > 0 ? std::acos(cosine) * sea::kRad2Deg : 0.0f;
    tran->SetEuler({0, 0, self.y > target.y ? 360.0f - a : a});
}

}  // namespace seaside
