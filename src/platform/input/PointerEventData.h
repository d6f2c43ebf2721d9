#pragma once
// What a pointer hook receives: where the pointer is, what it pressed and drags.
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
    Ref<Node> pointerEnter;     // the node under the pointer that received enter
    Ref<Node> pointerPress;     // the node that handled the press
    Ref<Node> rawPointerPress;  // the topmost node hit at the press
    Ref<Node> pointerDrag;      // the node receiving drag events
    Ref<Node> pointerCurrentRaycast;  // the topmost node under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace sea
