#pragma once
// Screen pixels, UI units and world units. Pixels are counted from the top left of the screen;
// world points of UI things lie in the canvas plane; one UI unit is UIDistance2World world units.
#include "platform/core/Math.h"

namespace sea {
class Canvas;
class Node;
}  // namespace sea

namespace seaside {

class CoordinateConversion {
  public:
    /// World units per UI unit: distances given in UI units in scene data are multiplied by it.
    static constexpr float UIDistance2World = 0.01f;

    /// The main camera's world point under a screen pixel, as (x, y).
    static sea::Vec2 Screen2World(sea::Vec2 screenPos);
    /// A screen pixel in the local coordinates of the canvas's rectangle, through the canvas's
    /// camera; (0, 0) for a null canvas.
    static sea::Vec2 Screen2UI(const sea::Canvas* canvas, sea::Vec2 screenPos);
    /// The world point on the canvas plane under the bottom-left screen corner.
    static sea::Vec3 GetLeftBottom(const sea::Canvas* canvas);
    /// The world point on the canvas plane under the top-right screen corner.
    static sea::Vec3 GetRightTop(const sea::Canvas* canvas);
    /// The same for the canvas that contains a UI rectangle; the origin when there is none.
    static sea::Vec3 GetLeftBottom(const sea::Node* rect);
    static sea::Vec3 GetRightTop(const sea::Node* rect);
};

}  // namespace seaside
