#pragma once
// An orthographic camera looking down the world's -z axis from its node's position. The main
// camera (the one tagged "MainCamera", else the first live camera) decides what the screen
// shows: orthographicSize is half the view height in world units (5.4 for the 1920 x 1080
// reference, so that a canvas at 100 UI units per world unit fills it). With fitWidth the view is
// never narrower than that many world units: on a screen narrower than the area 2 x orthographicSize
// high and fitWidth wide, the view grows taller instead of cutting that area's sides (the layout
// rule at the top of CanvasScaler.h).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/ViewMapping.h"

namespace sea {

class TypeRegistry;

class Camera : public Component {
  public:
    /// Registers the type and its scene fields (orthographicSize, fitWidth, backgroundColor).
    static void Register(TypeRegistry& registry);

    /// The main camera, or nullptr when no camera is live.
    static Camera* Main();
    /// The mapping of the main camera at the current screen size; without a camera, the
    /// reference view (centre 0, half height 5.4).
    static ViewMapping MainView();

    /// Half the view height in world units on a screen at least as wide as the fitted area.
    float OrthographicSize() const { return orthographicSize_; }
    /// Sets half the view height in world units (values <= 0 are refused and logged).
    void SetOrthographicSize(float size);
    /// The least view width in world units; 0: none.
    float FitWidth() const { return fitWidth_; }
    /// Takes effect at once (negative values are refused and logged).
    void SetFitWidth(float width);
    /// Half the view height on a screen of that size: orthographicSize, or more to keep fitWidth.
    float HalfHeightFor(Vec2 screen) const;
    /// What the frame is cleared to when this is the main camera.
    Color BackgroundColor() const { return backgroundColor_; }
    /// Takes effect on the next frame drawn.
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    /// This camera's mapping at the current screen size.
    ViewMapping View() const;
    /// The world point (z = 0) under a screen pixel (from the top left).
    Vec3 ScreenToWorld(Vec2 pixel) const { return View().ScreenToWorld(pixel); }
    /// The screen pixel of a world point.
    Vec2 WorldToScreen(Vec3 world) const { return View().WorldToScreen(world); }

    /// Joins the list of live cameras.
    void OnEnabled() override;
    /// Leaves the list of live cameras.
    void OnDisabled() override;

  private:
    float orthographicSize_ = 5.4f;
    float fitWidth_ = 0;
    Color backgroundColor_ = Color::Hex(0x1E2A38FF);
};

}  // namespace sea
