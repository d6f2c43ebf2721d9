#pragma once
// Screen pixels and the scene: where a screen point lies in the world (through the main camera,
// z = 0) and where a node's centre appears on screen (a UI node's rectangle centre through its
// canvas; another node's position through the main camera). Replays and tests aim with these.
#include <optional>

#include "platform/core/Math.h"

namespace sea {

class Node;

class ScreenPoints {
public:
    /// The world point under a screen pixel, z = 0.
    static Vec3 ScreenToWorld(Vec2 screen);
    /// The screen pixel of a world point.
    static Vec2 WorldToScreen(Vec3 world);
    /// The centre of a node on screen, in pixels from the top left.
    static Vec2 NodeCentre(const Node& node);
    /// The smallest screen rectangle (pixels from the top left) around a node's rectangle as it
    /// appears; a node without a rectangle gives its centre with no size.
    static Rect ScreenBounds(const Node& node);
    /// The point of the node's plane under a screen pixel, in the node's local units; none when
    /// the plane is seen edge-on.
    static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen);
    /// Whether a screen pixel lies inside the node's rectangle.
    static bool RectContains(const Node& node, Vec2 screen);
};

}  // namespace sea
