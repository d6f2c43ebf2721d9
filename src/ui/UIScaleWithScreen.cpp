/*
 * Widens or heightens a node by the gap between the screen's aspect and the canvas scaler's
 * reference aspect. The first frame captures the node's own scale, and each tick then compares the
 * screen size with the last one handled.
 */
#include "ui/UIScaleWithScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace seaside {

namespace {

const sea::CanvasScaler* ScalerOf(sea::Canvas* c) {
    if (!c) return nullptr;
    // A scaler on the canvas itself wins; the root canvas is asked only when there is none.
    if (auto* s = c->GetNode().GetComponent<sea::CanvasScaler>()) return s;
    return c->RootCanvas()->GetNode().GetComponent<sea::CanvasScaler>();
}

}  // namespace

void UIScaleWithScreen::OnFirstFrame() {
    sea::Node& self = GetNode();
    const sea::Vec2 size = self.RectSize();
    if (width < 0) width = size.x;
    if (height < 0) height = size.y;
    if (!canvas && self.Parent()) canvas = sea::Canvas::Of(*self.Parent());
    // Must be read before Apply(), which overwrites the local scale; read later, it could already
    // be a stretched value.
    baseScale_ = self.LocalScale().xy();
    started_ = true;
    Apply();
}

void UIScaleWithScreen::OnTick() {
    if (started_ && sea::Screen::Size() != appliedFor_) Apply();
}

void UIScaleWithScreen::Apply() {
    sea::Node& self = GetNode();
    // Recorded before the early returns, so a missing scaler warns once per screen size and not on
    // every tick.
    appliedFor_ = sea::Screen::Size();
    const sea::CanvasScaler* scaler = ScalerOf(canvas.Get());
    if (!scaler) {
        sea::Log::Warning("UIScaleWithScreen: " + self.Path() + " finds no canvas scaler; scale unchanged");
        return;
    }
    const sea::Vec2 ref = scaler->ReferenceResolution();
    if (ref.y <= 0) return;
    const float a = float(sea::Screen::Width()) / float(sea::Screen::Height());
    const float r = ref.x / ref.y;
    sea::Vec3 scale = self.LocalScale();
    // With a 1920x1080 reference (r = 1.778), a 2400x1080 screen (a = 2.222) gives x = 1.444. An
    // axis that is not stretched goes back to its base value, which undoes an earlier stretch.
    scale.x = a > r && scaleWidth ? a - r + 1 : baseScale_.x;
    scale.y = a < r && scaleheight ? r - a + 1 : baseScale_.y;
    self.SetLocalScale(scale);
}

}  // namespace seaside
