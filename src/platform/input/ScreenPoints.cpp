#include "platform/input/ScreenPoints.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/services/AppServices.h"

namespace sea {

namespace {
// Until the camera is available: the reference camera at the origin, half height 5.4.
constexpr float kOrthoSize = 5.4f;
Vec2 ScreenSize() {
    auto& app = AppServices::Instance();
    return {float(app.ScreenWidth() > 0 ? app.ScreenWidth() : 1280), float(app.ScreenHeight() > 0 ? app.ScreenHeight() : 720)};
}
}  // namespace

Vec3 ScreenPoints::ScreenToWorld(Vec2 screen) {
    const Vec2 size = ScreenSize();
    const float unitsPerPixel = 2 * kOrthoSize / size.y;
    return {(screen.x - size.x * 0.5f) * unitsPerPixel, (size.y * 0.5f - screen.y) * unitsPerPixel, 0};
}

Vec2 ScreenPoints::WorldToScreen(Vec3 world) {
    const Vec2 size = ScreenSize();
    const float pixelsPerUnit = size.y / (2 * kOrthoSize);
    return {size.x * 0.5f + world.x * pixelsPerUnit, size.y * 0.5f - world.y * pixelsPerUnit};
}

std::optional<Vec2> ScreenPoints::ScreenToLocal(const Node& node, Vec2 screen) {
    // The camera looks along +z: cast that ray into the node's space and meet its z = 0 plane.
    const Mat4 inv = node.WorldToLocalMatrix();
    const Vec3 origin = inv.MultiplyPoint(ScreenToWorld(screen));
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
    if (node.HasRect()) return WorldToScreen(node.TransformPoint(Vec3(node.LocalRect().Center(), 0)));
    return WorldToScreen(node.Position());
}

}  // namespace sea
