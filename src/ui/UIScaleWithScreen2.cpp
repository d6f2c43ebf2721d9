/*
 * Resizes a node to cover the canvas scaler's rect while the design aspect decides which axis
 * leads. The first frame settles the design size, and Fit() then runs there and after each change
 * of screen size, leaving the actual resizing to MyUGUI.
 */
#include "ui/UIScaleWithScreen2.h"

#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {

std::string Pair(sea::Vec2 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ")";
    return s.str();
}

}  // namespace

void UIScaleWithScreen2::OnFirstFrame() {
    sea::Node& self = GetNode();
    const sea::Vec2 size = self.RectSize();
    // Taken before the first Fit() resizes the node, and not read again, so later fits compare
    // against the design aspect.
    if (width < 0) width = size.x;
    if (height < 0) height = size.y;
    started_ = true;
    Fit();
}

void UIScaleWithScreen2::OnTick() {
    if (started_ && sea::Screen::Size() != fittedFor_) Fit();
}

void UIScaleWithScreen2::Fit() {
    sea::Node& self = GetNode();
    // Set before anything can fail, so a fit that gives up is retried only when the screen size
    // changes again.
    fittedFor_ = sea::Screen::Size();
    sea::Canvas* canvas = self.Parent() ? sea::Canvas::Of(*self.Parent()) : nullptr;
    sea::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    // Only the root canvas is asked for a scaler; one on a nested canvas is not considered.
    const sea::CanvasScaler* scaler = root ? root->GetNode().GetComponent<sea::CanvasScaler>() : nullptr;
    if (!scaler) {
        sea::Log::Warning("UIScaleWithScreen2: " + self.Path() + " finds no canvas scaler; size unchanged");
        return;
    }
    root->UpdateLayout();  // the canvas may not have followed the new screen size yet this frame
    const sea::Vec2 box = scaler->GetNode().RectSize();
    sea::Log::Info(
        "width:" + std::to_string(sea::Screen::Width()) + " height" + std::to_string(sea::Screen::Height()) +
        " referenceResolution:" + Pair(scaler->ReferenceResolution()) + " parent size:" + Pair(box));
    // Guards the division below.
    if (height == 0) {
        sea::Log::Warning("UIScaleWithScreen2: " + self.Path() + " has no height to take the aspect from");
        return;
    }
    const float screen = float(sea::Screen::Width()) / float(sea::Screen::Height());
    // For a 1920x1080 design (1.778), a 2400x1080 screen (2.222) fits by width and a 1024x768 one
    // (1.333) by height. Equal aspects also fit by height.
    if (screen > width / height) {
        MyUGUI::RectScaleWithWidth(&self, std::round(box.x));
    } else {
        MyUGUI::RectScaleWithHeight(&self, std::round(box.y));
    }
}

}  // namespace seaside
