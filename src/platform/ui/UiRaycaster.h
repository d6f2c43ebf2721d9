#pragma once
// Finds the UI graphics under a screen point, nearest first, in exactly the draw order: the
// raycast targets (fully transparent ones too) of enabled graphics on active nodes, inside
// every rectangle mask above them, not under a canvas group that lets the pointer through.
// Hits carry sortingLayer 1 for camera and world-space canvases and 2 for overlay canvases,
// the layer's sorting order, and the item's index in the whole draw order as depth, so that
// merged with other raycasters the UI lies above the world's colliders (layer 0). The draw list
// is shared with drawing, and the graphics' bounds on screen are kept while nothing moves, so a
// raycast looks closely only at the graphics under the point.
#include <vector>

#include "platform/input/PointerRaycaster.h"

namespace sea {

class UiRaycaster : public PointerRaycaster {
  public:
    /// Joins the raycasters the event system asks.
    UiRaycaster();
    /// Leaves the raycasters the event system asks.
    ~UiRaycaster() override;
    UiRaycaster(const UiRaycaster&) = delete;
    UiRaycaster& operator=(const UiRaycaster&) = delete;

    /// The first raycaster made and still alive (one per app), or nullptr.
    static UiRaycaster* Current();

    /// Appends the UI hits at a screen point, nearest first.
    void Raycast(Vec2 screen, std::vector<RaycastHit>& hits) override;
    /// The UI hits at a screen point, nearest first, whether a raycaster is registered or not.
    static std::vector<RaycastHit> RaycastAll(Vec2 screen);
};

}  // namespace sea
