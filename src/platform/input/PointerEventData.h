#pragma once
// What a pointer hook receives: where the pointer is, what it pressed and drags.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {

class Node;

struct PointerEventData {
    int pointerId = -1;         // -1 mouse, 0.. touches
    Vec2 position;              // screen pixels from the top left
    Vec2 delta;                 // movement since the last frame, in pixels
    Vec2 pressPosition;         // where the press began
    Vec3 worldPosition;         // the position through the main camera, z = 0
    Vec2 scrollDelta;           // mouse wheel turn this frame (y up)
    Ref<Node> pointerEnter;     // the node under the pointer that received enter
    Ref<Node> pointerPress;     // the node that handled the press
    Ref<Node> rawPointerPress;  // the topmost node hit at the press
    Ref<Node> pointerDrag;      // the node receiving drag events
    Ref<Node> pointerCurrentRaycast;  // the topmost node under the pointer now
    Ref<Node> lastPress;        // the handler of the previous press (for click counts)
    bool dragging = false;
    bool useDragThreshold = true;     // false: the drag begins with the first movement
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    std::vector<Ref<Node>> hovered;  // the node under the pointer and its ancestors, deepest first
    /// A handler marks the event as taken (for handlers later in the same dispatch).
    void Use() { used = true; }
};

}  // namespace sea
