/*
 * Keeps the list of live cameras, picks the main one from it and turns a camera's node position,
 * sizes and the current screen into the ViewMapping that canvases lay out from. Enabling,
 * disabling and a new fit width push a layout to the canvases at once. An orthographic size change
 * is only stored, and shows when a view is next asked for.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace sea {

namespace {
// Never freed: components may leave the list while statics are being torn down at exit.
std::vector<Ref<Camera>>& LiveCameras() {
    static auto* cameras = new std::vector<Ref<Camera>>();
    return *cameras;
}
}  // namespace

void Camera::Register(TypeRegistry& registry) {
    registry.Add<Camera, Component>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("fitWidth", &Camera::fitWidth_)
        .Field("backgroundColor", &Camera::backgroundColor_);
}

Camera* Camera::Main() {
    auto& live = LiveCameras();
    // Must come before the loop, which dereferences each entry without a check.
    std::erase_if(live, [](const Ref<Camera>& c) { return !c.Alive(); });
    for (auto& c : live)
        if (c->GetNode().Tag() == "MainCamera") return c.Get();
    // OnEnabled appends, so this is the camera enabled longest ago among those still listed.
    return live.empty() ? nullptr : live.front().Get();
}

ViewMapping Camera::MainView() {
    if (Camera* c = Main()) return c->View();
    ViewMapping v;
    v.screen = Screen::Size();
    return v;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) {
        Log::Error("Camera on '" + GetNode().Path() + "': orthographic size " + std::to_string(size) +
                   " refused, it must be above 0");
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetFitWidth(float width) {
    if (!(width >= 0)) {
        Log::Error("Camera on '" + GetNode().Path() + "': fit width " + std::to_string(width) +
                   " refused, it must be 0 or above");
        return;
    }
    fitWidth_ = width;
    Canvas::UpdateAllLayouts();
}

float Camera::HalfHeightFor(Vec2 screen) const {
    const float half = orthographicSize_ > 0 ? orthographicSize_ : 5.4f;
    if (!(fitWidth_ > 0) || !(screen.x > 0) || !(screen.y > 0)) return half;
    // With fitWidth 19.2 and half 5.4, a 1080 x 1920 screen gives 9.6 * 1920 / 1080, about 17.07;
    // at 1920 x 1080 both are 5.4.
    return std::max(half, fitWidth_ * 0.5f * screen.y / screen.x);
}

ViewMapping Camera::View() const {
    ViewMapping v;
    v.center = GetNode().Position().xy();
    v.screen = Screen::Size();
    v.halfHeight = HalfHeightFor(v.screen);
    return v;
}

void Camera::OnEnabled() {
    auto& live = LiveCameras();
    if (std::find(live.begin(), live.end(), Ref<Camera>(this)) == live.end()) live.push_back(this);
    // Canvases laid out before any camera was live follow the new main camera at once.
    Canvas::UpdateAllLayouts();
}

void Camera::OnDisabled() {
    // Leaves the list before the layouts run, or Main could still pick this camera.
    std::erase(LiveCameras(), Ref<Camera>(this));
    Canvas::UpdateAllLayouts();
}

}  // namespace sea
