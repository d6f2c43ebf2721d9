/*
 * Converts pixels by way of a camera view: pixel to world point, then, for canvas results, into
 * the canvas's local space. The corner functions flatten that local point onto the canvas plane
 * and go back to world space. The overloads for a rectangle first find its canvas.
 */
#include "core/CoordinateConversion.h"

#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace seaside {

namespace {

sea::ViewMapping ViewOf(const sea::Canvas& canvas) {
    // A canvas without a camera of its own is seen through the main one.
    if (sea::Camera* cam = canvas.WorldCamera()) return cam->View();
    return sea::Camera::MainView();
}

// The world point on the canvas plane under a pixel.
sea::Vec3 OnCanvasPlane(const sea::Canvas& canvas, sea::Vec2 pixel) {
    const sea::Node& node = canvas.GetNode();
    sea::Vec3 local = node.InverseTransformPoint(ViewOf(canvas).ScreenToWorld(pixel));
    // The plane is z = 0 only in the canvas's own space, so the point is flattened there; this
    // also holds for a moved or turned canvas.
    local.z = 0;
    return node.TransformPoint(local);
}

}  // namespace

sea::Vec2 CoordinateConversion::Screen2World(sea::Vec2 screenPos) {
    return sea::Camera::MainView().ScreenToWorld(screenPos).xy();
}

sea::Vec2 CoordinateConversion::Screen2UI(const sea::Canvas* canvas, sea::Vec2 screenPos) {
    if (!canvas) return {};
    return canvas->GetNode().InverseTransformPoint(ViewOf(*canvas).ScreenToWorld(screenPos)).xy();
}

sea::Vec3 CoordinateConversion::GetLeftBottom(const sea::Canvas* canvas) {
    if (!canvas) return {};
    // Pixel y grows downwards, so on a 1920 by 1080 screen the bottom left is (0, 1080) and the
    // top right (1920, 0).
    return OnCanvasPlane(*canvas, {0, float(sea::Screen::Height())});
}

sea::Vec3 CoordinateConversion::GetRightTop(const sea::Canvas* canvas) {
    if (!canvas) return {};
    return OnCanvasPlane(*canvas, {float(sea::Screen::Width()), 0});
}

sea::Vec3 CoordinateConversion::GetLeftBottom(const sea::Node* rect) {
    return rect ? GetLeftBottom(sea::Canvas::Of(*rect)) : sea::Vec3{};
}

sea::Vec3 CoordinateConversion::GetRightTop(const sea::Node* rect) {
    return rect ? GetRightTop(sea::Canvas::Of(*rect)) : sea::Vec3{};
}

}  // namespace seaside
