#include "platform/input/ScreenPoints.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace sea {

namespace {
// The view a node appears through: its root canvas's own camera when it has one, else the main
// camera (screen-space canvases are laid out over the main camera's view).
ViewMapping ViewOf(const Node& node) {
    if (Canvas* c = Canvas::Of(node))
        if (Canvas* root = c->RootCanvas(); root && root->GetRenderMode() == RenderMode::ScreenSpaceCamera)
            if (Camera* cam = root->WorldCamera()) return cam->View();
    return Camera::MainView();
}
}  // namespace

Vec3 ScreenPoints::ScreenToWorld(Vec2 screen) { return Camera::MainView().ScreenToWorld(screen); }

Vec2 ScreenPoints::WorldToScreen(Vec3 world) { return Camera::MainView().WorldToScreen(world); }

std::optional<Vec2> ScreenPoints::ScreenToLocal(const Node& node, Vec2 screen) {
    // The camera looks along the z axis: cast that ray into the node's space and meet its z = 0 plane.
    const Mat4 inv = node.WorldToLocalMatrix();
    const Vec3 origin = inv.MultiplyPoint(ViewOf(node).ScreenToWorld(screen));
    const Vec3 dir = inv.MultiplyVector({0, 0, 1});
    if (std::abs(dir.z) < 1e-6f) return std::abs(origin.z) < 1e-6f ? std::optional<Vec2>(origin.xy()) : std::nullopt;
    const float t = -origin.z / dir.z;
    return Vec2{origin.x + dir.x * t, origin.y + dir.y * t};
}

bool ScreenPoints::RectContains(const Node& node, Vec2 screen) {
    auto local = ScreenToLocal(node, screen);
    return local && node.LocalRect().Contains(*local);
}

Vec2 ScreenPoints::NodeCentre(const Node& node) {
    const Vec3 centre = node.HasRect() ? node.TransformPoint(Vec3(node.LocalRect().Center(), 0)) : node.Position();
    return ViewOf(node).WorldToScreen(centre);
}

Rect ScreenPoints::ScreenBounds(const Node& node) {
    if (!node.HasRect()) {
        const Vec2 c = NodeCentre(node);
        return {c.x, c.y, 0, 0};
    }
    const ViewMapping view = ViewOf(node);
    const Rect r = node.LocalRect();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner : {r.Min(), Vec2{r.x + r.w, r.y}, r.Max(), Vec2{r.x, r.y + r.h}}) {
        const Vec2 p = view.WorldToScreen(node.TransformPoint(Vec3(corner, 0)));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace sea
