#pragma once
// The root of a piece of UI. A root canvas in a screen-space mode lays itself out to fill its
// camera's view (the main camera's; a screen-space camera canvas may name its own, and is then
// drawn and hit through it): its rectangle is the screen size divided by the scale factor (from its
// CanvasScaler, else 1), centred on the camera, and its world scale makes one UI unit
// scaleFactor / pixelsPerUnit world units (0.01 for the 1920 x 1080 reference and the 5.4
// camera). Screen-space overlay canvases are drawn after the camera ones; both after the
// world's renderables. Canvases draw by sorting order, then in hierarchy order; a nested
// canvas with overrideSorting is drawn (and hit) as a layer of its own order, one without it
// at its place in the parent canvas.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

class TypeRegistry;
class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::pair<const char*, RenderMode> entries[] = {
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace}};
};

class Canvas : public Component {
  public:
    Canvas() { SetRole(ComponentRole::Canvas); }
    /// Registers the type and its scene fields (renderMode, sortingOrder, overrideSorting, worldCamera).
    static void Register(TypeRegistry& registry);

    /// How the canvas is placed and ordered (overlay by default).
    RenderMode GetRenderMode() const { return renderMode_; }
    /// Changes the mode and lays the canvas out again at once.
    void SetRenderMode(RenderMode mode);
    /// The order among canvases (and among layers, when overriding); higher draws later.
    int SortingOrder() const { return sortingOrder_; }
    /// Takes effect on the next draw and raycast.
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Nested canvases only: draw and hit as a layer of this canvas's own sorting order.
    bool OverrideSorting() const { return overrideSorting_; }
    /// Takes effect on the next draw and raycast.
    void SetOverrideSorting(bool on);
    /// The camera a screen-space camera canvas follows; null means the main camera.
    Camera* WorldCamera() const;
    /// Follows that camera from the next layout (null: the main camera).
    void SetWorldCamera(Camera* camera);

    /// True when no enabled canvas sits on an ancestor.
    bool IsRootCanvas() const;
    /// The topmost enabled canvas at or above this one.
    Canvas* RootCanvas();
    /// Screen pixels per UI unit: the scaler's factor of the root canvas (1 without a scaler).
    float ScaleFactor() const;
    /// The sorting order this canvas draws with: its own when root or overriding, else its parent's.
    int EffectiveSortingOrder() const;

    /// Places a root screen-space canvas over its camera's view at the current screen size.
    /// Cheap when nothing changed; the raycaster and the draw call it before use.
    void UpdateLayout();
    /// UpdateLayout on every live root canvas.
    static void UpdateAllLayouts();
    /// The nearest enabled canvas at or above a node, or nullptr.
    static Canvas* Of(const Node& node);

    /// Lays out at once so that positions read during the first frame are right.
    void OnEnabled() override;
    /// Leaves the list of live canvases.
    void OnDisabled() override;
    /// Follows screen size and camera changes.
    void OnTick() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    // What the last layout was made from.
    bool laidOut_ = false;
    Vec2 lastScreen_{};
    Vec2 lastCenter_{};
    float lastHalfHeight_ = 0;
    float lastScale_ = 0;
};

}  // namespace sea
