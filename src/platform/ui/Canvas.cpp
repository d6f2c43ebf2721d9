/*
 * Places root screen-space canvases over a camera's view and answers which canvas a node belongs
 * to and in what order it draws. UpdateLayout takes a ViewMapping from the camera and a factor
 * from the root's CanvasScaler, then writes the node's rectangle, rotation, scale and position. It
 * runs on enabling, on ticks, on mode or camera changes and through UpdateAllLayouts, and returns
 * early while the inputs it remembers are unchanged. The hierarchy queries walk up the parents and
 * count only enabled canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace sea {

namespace {
// Never freed: components may leave the list while statics are being torn down at exit.
std::vector<Ref<Canvas>>& LiveCanvases() {
    static auto* canvases = new std::vector<Ref<Canvas>>();
    return *canvases;
}

Canvas* EnabledCanvasOn(const Node& node) {
    // The role is what makes the static_cast valid: the Canvas constructor sets it, so no other
    // component type may use it.
    for (auto& c : node.Components())
        if (c->Role() == ComponentRole::Canvas && c->Enabled() && !c->IsDestroying())
            return static_cast<Canvas*>(c.get());
    return nullptr;
}
}  // namespace

void Canvas::Register(TypeRegistry& registry) {
    registry.Add<Canvas, Component>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("worldCamera", &Canvas::worldCamera_);
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // The mode is not among the inputs UpdateLayout compares, so the remembered layout has to be
    // dropped by hand.
    laidOut_ = false;
    UpdateLayout();
}

void Canvas::SetOverrideSorting(bool on) {
    if (overrideSorting_ == on) return;
    overrideSorting_ = on;
    Node::StructureChanged();  // which layer the canvas's graphics belong to
}

Camera* Canvas::WorldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateLayout();
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (Canvas* c = EnabledCanvasOn(*n)) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const Node* parent = GetNode().Parent();
    // The search starts at the parent, since Of would otherwise find this canvas itself.
    return !parent || !Of(*parent);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Does not stop at the first hit: each canvas found higher up replaces the last, leaving the
    // topmost.
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (Canvas* c = EnabledCanvasOn(*n)) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    auto* scaler = root->GetNode().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    const float f = scaler->ScaleFactorFor(Screen::Size());
    // UpdateLayout divides by this factor, so zero, negative, NaN and infinite results fall back
    // to 1.
    return f > 0 && std::isfinite(f) ? f : 1;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Node* parent = GetNode().Parent();
    const Canvas* above = parent ? Of(*parent) : nullptr;
    // Recurses until a canvas overrides or has none above it; a plain canvas nested in one of
    // order 3 gets 3, whatever its own field holds.
    return above ? above->EffectiveSortingOrder() : sortingOrder_;
}

void Canvas::UpdateLayout() {
    // World-space and nested canvases keep the transform they were given.
    if (!IsActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    const ViewMapping view = cam ? cam->View() : Camera::MainView();
    const float scale = ScaleFactor();
    if (laidOut_ && lastScreen_ == view.screen && lastCenter_ == view.center &&
        lastHalfHeight_ == view.halfHeight && lastScale_ == scale)
        return;
    laidOut_ = true;
    lastScreen_ = view.screen;
    lastCenter_ = view.center;
    lastHalfHeight_ = view.halfHeight;
    lastScale_ = scale;

    Node& node = GetNode();
    RectData r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    // A 1920 x 1080 screen at scale 2 gives a rectangle of 960 x 540 UI units.
    r.sizeDelta = view.screen / scale;
    node.SetRect(r);
    node.SetRotation(Quat{});
    const float unit = scale / view.PixelsPerUnit();
    const Vec3 parentScale = node.Parent() ? node.Parent()->LossyScale() : Vec3::One();
    // A parent axis scaled to nearly zero can't be compensated, so the value is left undivided.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // Dividing by the parent's scale keeps the world scale at unit: with unit 0.01 under a parent
    // scaled by 2, the local scale is 0.005.
    node.SetLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)});
    node.SetPosition({view.center.x, view.center.y, 0});
}

void Canvas::UpdateAllLayouts() {
    auto live = LiveCanvases();  // a layout may enable or disable canvases
    for (auto& c : live)
        if (Canvas* canvas = c.Get()) canvas->UpdateLayout();
}

void Canvas::OnEnabled() {
    auto& live = LiveCanvases();
    if (std::find(live.begin(), live.end(), Ref<Canvas>(this)) == live.end()) live.push_back(this);
    // The node may have changed while the canvas was disabled, so the next layout must not be
    // skipped.
    laidOut_ = false;
    UpdateLayout();
}

void Canvas::OnDisabled() {
    std::erase(LiveCanvases(), Ref<Canvas>(this));
}

void Canvas::OnTick() {
    UpdateLayout();
}

}  // namespace sea
