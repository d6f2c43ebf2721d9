#pragma once
// One page of a paged table (ScrollRectTable): a scroll view whose content, pulled sideways past
// its edge by more than an eighth of the screen width, turns the table's page. A turn locks the
// page against further turns for 1 s and raises moveStartEvent (proxies on the page go home).
#include "platform/core/Math.h"
#include "platform/scene/SceneEvent.h"
#include "platform/widgets/ScrollRect.h"

namespace seaside {

class ScrollRectTable;

class ScrollRectTableItem : public sea::ScrollRect {
  public:
    /// The table among the parents, found on the first frame.
    sea::Ref<ScrollRectTable> scrollRectTable;
    /// Raised when this page turns the table.
    sea::SceneEvent moveStartEvent;
    /// A turn from this page happened less than 1 s ago.
    bool isMoving = false;
    /// The last scroll value.
    sea::Vec2 lastValue{};

    /// Finds the table and follows the page's own scroll-value changes.
    void OnFirstFrame() override;

    /// Keeps the value and checks for a page turn.
    void SaveValue(sea::Vec2 value);
    /// Turns the table's page when the content is overscrolled sideways past screen width / 8.
    void DragCheck();
    /// Previous / next page of the table, unless a turn is running.
    void MoveRight();
    void MoveLeft();
    /// Locks turns for 1 s and raises moveStartEvent.
    void MoveStart();
    /// Ends the lock.
    void MoveEnd();

  private:
    bool listening_ = false;
};

}  // namespace seaside
