/*
 * Stretches a node along one axis, once, when the screen's aspect ratio differs from that of the
 * canvas's reference resolution.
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
    // A scaler beside the given canvas wins over the one on the root canvas.
    if (auto* s = c->GetNode().GetComponent<sea::CanvasScaler>()) return s;
    return c->RootCanvas()->GetNode().GetComponent<sea::CanvasScaler>();
}

}  // namespace

void UIScaleWithScreen::OnFirstFrame() {
    sea::Node& self = GetNode();
    const sea::Vec2 size = self.RectSize();
    // A negative size means not set and is filled in from the node's rectangle.
    if (width < 0) width = size.x;
    if (height < 0) height = size.y;
    if (!canvas && self.Parent()) canvas = sea::Canvas::Of(*self.Parent());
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
    // The stretch is 1 plus the difference of the ratios and replaces the old value: a 2000 x 1000
    // screen against a 1500 x 1000 reference gives 2 - 1.5 + 1 = 1.5.
    if (a > r && scaleWidth) scale.x = a - r + 1;
    if (a < r && scaleheight) scale.y = r - a + 1;
    self.SetLocalScale(scale);
}

}  // namespace seaside
