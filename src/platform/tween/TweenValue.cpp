#include "platform/tween/TweenValue.h"

#include <cmath>

namespace sea::tweenvalue {

Quat Mix(const Quat& a, const Quat& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return Quat::Slerp(a, b, t).Normalized();
}

Quat Repeat(const Quat& d, int n) {
    // Scale the rotation angle: axis-angle form of d, angle times n.
    Quat q = d.w < 0 ? Quat{-d.x, -d.y, -d.z, -d.w} : d;
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (s < 1e-7f || n == 0) return {};
    const float angle = 2.0f * std::atan2(s, q.w) * kRad2Deg;
    return Quat::AxisAngle({q.x / s, q.y / s, q.z / s}, angle * float(n));
}

}  // namespace sea::tweenvalue
