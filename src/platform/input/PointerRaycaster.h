#pragma once
// Finds what lies under a screen point. The event system asks every registered raycaster and
// merges their hits: UI canvases by sorting order, then scene colliders. Draw order and hit
// order are the same order.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {

class Node;

struct RaycastHit {
    Ref<Node> node;
    /// Larger is nearer the viewer: canvases give (sorting order, then draw index); the hits
    /// of all raycasters are merged by these keys, highest first.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;               // draw index inside its canvas or renderer
    Vec3 worldPosition;
};

class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    /// Appends every hit at `screen` (pixels from the top left).
    virtual void Raycast(Vec2 screen, std::vector<RaycastHit>& hits) = 0;
};

/// The raycasters the event system asks; owners register and unregister themselves.
class PointerRaycasters {
public:
    /// Joins the list (once); the raycaster must call Remove before it dies.
    static void Add(PointerRaycaster* r);
    /// Leaves the list; a no-op when not in it.
    static void Remove(PointerRaycaster* r);
    /// All hits at a point, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screen);

private:
    static std::vector<PointerRaycaster*>& List();
};

}  // namespace sea
