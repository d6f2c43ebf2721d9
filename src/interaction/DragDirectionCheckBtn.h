#pragma once
// Tells a sideways pull from an up-and-down one on a list button, once per press: it waits for
// 5 pixels of movement, decides nothing while the finger is more than 100 pixels from its start,
// weighs the directions by which listeners exist, raises the matching event and stops the
// enclosing scroll view from scrolling the other way until the finger is lifted.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class ScrollRect;
}

namespace seaside {

class DragDirectionCheckBtn : public sea::Component {
  public:
    /// Raised once per press when the pull is sideways / up-and-down.
    sea::SceneEvent HorizontalEvent;
    sea::SceneEvent VerticalEvent;
    /// Listeners added through AddHorizontalListener / AddVerticalListener.
    int HorizontalEventCount = 0;
    int VerticalEventCount = 0;
    /// The direction of this press is still undecided.
    bool mouseMoveCheck = false;
    /// Mouse position at the press, pixels.
    sea::Vec3 mouseStartPos{};
    /// The scroll view among the parents, or empty.
    sea::Ref<sea::ScrollRect> scrollRect;
    /// The scroll view's directions enabled at the first frame.
    bool checkVertical = false;
    bool checkHorizontal = false;
    /// Not read.
    bool StartDrag = false;
    /// A press on the node is still held.
    bool isPointerDown = false;

    /// Finds the scroll view among the parents and remembers its directions.
    void OnFirstFrame() override;
    /// Restores the scroll view on release; decides the direction of a press.
    void OnTick() override;
    /// A press on the node starts a decision.
    void OnPointerDown(sea::PointerEventData& data) override;
    /// Handles pointer-down only, so drags still reach the scroll view.
    unsigned PointerHandlerMask() const override { return sea::PointerHandler::Down; }

    /// Adds a listener to HorizontalEvent and counts it.
    void AddHorizontalListener(std::function<void()> listener);
    /// Adds a listener to VerticalEvent and counts it.
    void AddVerticalListener(std::function<void()> listener);
    /// No decision for the rest of this press.
    void CheckEnd();
    /// Switches the scroll view's vertical or horizontal scrolling (at once, even mid-drag).
    void ScrollRectVerticalEnable(bool value);
    void ScrollRectHorizontalEnable(bool value);

  private:
    void Decide(sea::Vec2 d);
};

}  // namespace seaside
