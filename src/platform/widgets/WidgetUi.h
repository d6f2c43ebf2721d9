#pragma once
// What the widgets need from the UI layer, in one place: whether canvas groups let a node's
// widgets be used, the tint of a graphic (a multiplier over its own colour, so that colour
// and alpha tweens on the graphic keep working under a pressed or disabled tint), the fill of a
// filled image, the first graphic of a node, and clipping by a rectangle mask.
#include "platform/core/Math.h"

namespace sea {

class Node;
class Graphic;

class WidgetUi {
public:
    /// False when a canvas group above the node (up to one that ignores its parents) is not
    /// interactable.
    static bool GroupsAllowInteraction(const Node& node);
    /// Sets the multiplier a graphic is drawn with on top of its colour.
    static void SetTint(Graphic& graphic, Color tint);
    /// The multiplier a graphic is drawn with (white when untouched).
    static Color Tint(const Graphic& graphic);
    /// Sets the fill amount when the node has a filled image; false when it has none.
    static bool SetFill(Node& node, float amount);
    /// The first graphic on the node, or nullptr.
    static Graphic* FindGraphic(Node& node);
    /// Gives the node a rectangle mask when it has none, so that it clips what lies below it.
    static void EnsureClipping(Node& node);
};

}  // namespace sea
