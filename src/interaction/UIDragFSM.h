#pragma once
// A general drag driven by the engine's begin-drag / drag / end-drag events: the node follows
// the pointer, may rise to its canvas while dragged, may go home when dropped, and asks the
// 2D physics for a TriggerActivation under it while dragging, at the drop or while hovering.
// FollowMouseStart() makes it follow the pointer without drag events until the release.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace sea {
class Canvas;
}

namespace seaside {

class UIDragFSM : public sea::Component {
  public:
    bool isDraging = false;
    /// When to check: on each drag event, at the drop, every frame while dragged.
    bool isTriggerWithDraging = false;
    bool isTriggerWithDragEnd = false;
    bool isTriggerWithHover = false;
    /// The point checked; the node when unset.
    sea::Ref<sea::Node> Point;
    /// Passed to the activated trigger; the node when unset.
    sea::Ref<sea::Node> mainGO;
    /// While dragged, the node sits under parentCanvas; it returns to parentTran at the drop.
    bool TopLayerWhenDrag = false;
    sea::Ref<sea::Node> parentTran;
    sea::Ref<sea::Canvas> parentCanvas;
    /// The drop puts the node back at defaultPos.
    bool ResetPosWhenDragEnd = false;
    /// defaultPos is taken from the node at its first frame.
    bool UseStartPos = false;
    /// The home anchored position (x, y).
    sea::Vec3 defaultPos{};
    /// Following the pointer without drag events, until the release.
    bool followMouse = false;
    /// Searched by the checks; empty: the default layers.
    sea::LayerMask castLayerMask{};

    /// Remembers parent, canvas and home; defaults mainGO.
    void OnFirstFrame() override;
    /// Hover checks while dragged; following without drag events.
    void OnTick() override;
    /// Rises to the canvas when asked to.
    void OnBeginDrag(sea::PointerEventData& data) override;
    /// Follows the pointer; checks when asked to.
    void OnDrag(sea::PointerEventData& data) override;
    /// Back to the parent and home as configured, then the drop check where it was dropped.
    void OnEndDrag(sea::PointerEventData& data) override;
    /// Handles the drag events only (presses fall through to others).
    unsigned PointerHandlerMask() const override {
        return sea::PointerHandler::BeginDrag | sea::PointerHandler::Drag | sea::PointerHandler::EndDrag;
    }

    /// Follows the pointer until it is released.
    void FollowMouseStart() { followMouse = true; }
    /// Stops following.
    void FollowMouseEnd() { followMouse = false; }
    /// Checks Point (or the node).
    void TriggerCheck();
    /// Activates the first TriggerActivation among the colliders at the position.
    void TriggerCheck(sea::Vec3 position);
    /// Has no effect (kept for scene wiring).
    void SendEvent(const std::string& eventName);

  private:
    void FollowPointer();
};

}  // namespace seaside
