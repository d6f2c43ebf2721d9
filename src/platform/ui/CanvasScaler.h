#pragma once
// Sets the scale factor of the root canvas on its node: with ScaleWithScreenSize the canvas is
// laid out at the reference resolution, matched to the screen by screenMatchMode: MatchWidthOrHeight
// matches the screen's width (0), height (1) or a blend in between (logarithmic, so 0.5 splits a
// ratio evenly); Expand keeps the whole reference area inside the screen (the smaller of the two
// ratios); Shrink fills the screen with it (the larger). With ConstantPixelSize the factor is given.
// The canvas rectangle is then screen / factor UI units.
//
// THE LAYOUT RULE. Every scene is designed on a 1920 x 1080 area (the design area) and shows that
// whole area, at one uniform scale and centred, on every window from 21:9 landscape to 9:16
// portrait; the window's extra room (at the sides when wider, above and below when taller) shows
// background, and corner buttons move out into it. A scene author:
//  - gives every root canvas a CanvasScaler {"uiScaleMode": "ScaleWithScreenSize",
//    "referenceResolution": [1920, 1080], "screenMatchMode": "Expand"}. The canvas rectangle is then
//    1920 x 1080 or larger: 2400 x 1080 on a 2400 x 1080 window, 1920 x 1440 at 4:3, 1920 x 3413 at 9:16;
//  - gives the main camera {"orthographicSize": 5.4, "fitWidth": 19.2}: it shows at least the 19.2 x 10.8
//    world area and grows the same way, so that camera-space canvases and the world agree at every
//    window shape (100 UI units = 1 world unit, the 0.01 of CoordinateConversion);
//  - places everything a child must see or touch (buttons, draggable and tappable items, their targets,
//    characters, counters, panels) at centre anchors (the default) inside the design area, x within
//    -960..960 and y within -540..540, keeping at least 20 units of margin: it is then on screen at
//    every window shape;
//  - anchors corner buttons (map, back, music, settings) to their corner, e.g. anchorMin = anchorMax =
//    [1, 1] with pos [-110, -90] for the top right, so that they follow the window's corner at least 20
//    units in, and gives them UIMargin towards the edge a screen notch may cover ("Right" for the top
//    right, "Left" for the top left); a counter or title bar may anchor to the top centre [0.5, 1];
//  - puts a panel that dims the scene (a victory, a failure, a dialogue) above the corner buttons: a
//    nested Canvas on the panel with overrideSorting and a sortingOrder above the buttons' canvas
//    (30 over a top canvas of 20), so that its shade covers them and takes their taps;
//  - draws backgrounds that cover the window without being stretched out of shape: either a picture
//    with bleed (2560 x 1440 units, the design area its centre, placed centred at that size: it covers
//    every landscape window from 4:3 to 21:9 and stays aligned with what stands on it), or a picture of
//    any size with UIScaleWithScreen2 (it covers the canvas, cropped, when nothing must line up with
//    it: on a portrait window it is enlarged about three times). On portrait windows a bleed picture leaves bands above and below: put plain band images
//    stretched over the canvas's upper and lower halves behind it (anchors [0, 0.5]-[1, 1] and
//    [0, 0]-[1, 0.5]) in the colours of the picture's top and bottom edges, or let the camera's
//    backgroundColor show. Only plain colours and patterns may be stretched with anchors [0, 0]-[1, 1];
//    a strip that may widen (waves, a horizon band) can carry UIScaleWithScreen.
// Resizing the window relayouts at once: canvases on their next layout (every raycast, tick and draw
// calls it), the fitting components (UIMargin, UIScaleWithScreen, UIScaleWithScreen2) on their next
// tick. tests/e2e/LayoutTableTest.cpp renders every scene at 1280 x 720, 1024 x 768, 2400 x 1080 and
// 720 x 1280 and checks that every button and draggable or tappable item lies inside the window: a new
// scene adds its line there (with the nodes a child must see, and a function playing its later stages).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

class TypeRegistry;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> entries[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
};

template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr std::pair<const char*, ScreenMatchMode> entries[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
};

class CanvasScaler : public Component {
  public:
    /// Registers the type and its scene fields (uiScaleMode, referenceResolution, screenMatchMode,
    /// matchWidthOrHeight, scaleFactor).
    static void Register(TypeRegistry& registry);

    /// ScaleWithScreenSize by default.
    ScaleMode GetScaleMode() const { return scaleMode_; }
    /// Lays the canvas out again at once.
    void SetScaleMode(ScaleMode mode);
    /// The resolution the UI is authored at (1920 x 1080 by default).
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    /// Lays the canvas out again at once; a size not above 0 both ways is refused and logged.
    void SetReferenceResolution(Vec2 r);
    /// How ScaleWithScreenSize meets a screen of another shape (MatchWidthOrHeight by default).
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    /// Lays the canvas out again at once.
    void SetScreenMatchMode(ScreenMatchMode mode);
    /// With MatchWidthOrHeight: 0 matches the width, 1 the height (clamped to 0..1).
    float MatchWidthOrHeight() const { return match_; }
    /// Lays the canvas out again at once.
    void SetMatchWidthOrHeight(float m);
    /// The factor used in ConstantPixelSize mode.
    float ConstantScaleFactor() const { return constantScale_; }
    /// Lays the canvas out again at once; a factor not above 0 is refused and logged.
    void SetConstantScaleFactor(float f);

    /// Screen pixels per UI unit for a screen of that size.
    float ScaleFactorFor(Vec2 screen) const;

    /// Lays the canvas out again with the new factor.
    void OnEnabled() override;
    /// Lays the canvas out again without the factor.
    void OnDisabled() override;

  private:
    void Relayout();

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    Vec2 referenceResolution_{1920, 1080};
    float match_ = 1;
    float constantScale_ = 1;
};

}  // namespace sea
