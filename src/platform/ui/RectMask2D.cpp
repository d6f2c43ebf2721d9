/*
 * Projects the node's rectangle through its world matrix and the view, and returns the upright box
 * around the four screen points.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void RectMask2D::Register(TypeRegistry& registry) {
    registry.Add<RectMask2D, Component>("RectMask2D");
}

Rect RectMask2D::ScreenRect(const ViewMapping& view) const {
    const Node& node = GetNode();
    const Rect r = node.LocalRect();
    const Mat4& m = node.WorldMatrix();
    const Vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x, r.y + r.h, 0}, {r.x + r.w, r.y + r.h, 0}};
    // Starts inside out, so that the first corner sets both bounds. All four corners are needed,
    // since a rotation can make any of them the extreme.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& c : corners) {
        const Vec2 p = view.WorldToScreen(m.MultiplyPoint(c));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace sea
