#pragma once
// An invisible proxy over one entry of a scrolling list that tells a scroll from a pull. It is a
// drag item of its own: while it is carried the list's content follows the finger along the
// list's axis, and once the finger has moved across the axis by more than moveBenchmarkValue
// (world units, measured from the pick-up point) while staying within it along the axis, the
// proxy lets go and the real entry (activationDragItem) is picked up under the finger instead.
// A quick tap on the proxy can count as a tap on the real entry.
//
// Made by DragItemWithScrollRectCreater from the template "双向拖动DragItem" (a transparent image,
// a canvas group, a DragItem and this component) under the real entry's parent. Give every real
// entry its own slot node at local zero: the proxy goes home to its parent's origin.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItem;

class DragItemWithScrollRect : public sea::Component {
  public:
    /// The real entry that is pulled out.
    sea::Ref<DragItem> activationDragItem;
    /// The list scrolls vertically and entries are pulled sideways (false: the other way round).
    bool isPlayWhenHorizontal = true;
    /// A quick tap on the proxy counts as a tap on the real entry.
    bool isCanClick = false;
    /// Game time of the proxy's pick-up.
    float clickStartTime = 0;
    /// Pointer position at pick-up, pixels.
    sea::Vec3 clickStartPos{};
    /// The list's content (the moving part of the scroll view); found among the parents when unset.
    sea::Ref<sea::Node> content;
    /// The proxy's size; zero: the real entry's size.
    sea::Vec2 size{};
    /// The proxy's own drag item.
    sea::Ref<DragItem> dragItem;
    /// World units across the axis that decide a pull.
    float moveBenchmarkValue = 1;
    /// Distance moved from the pick-up point, per axis.
    float moveX = 0, moveY = 0;
    sea::Vec3 contentLastPos{};
    sea::Vec3 dragItemLastPos{};
    /// A proxy drag runs.
    bool isPlaying = false;

    /// Sizes the proxy, makes it invisible but pressable and listens to its drag item.
    void OnFirstFrame() override;
    /// Scrolls the list with the finger and pulls the entry out once the pull is clear.
    void OnTick() override;

    /// The proxy was picked up.
    void DragStart();
    /// The proxy was released: a quick, short press taps the real entry.
    void DragEnd();
    /// The proxy jumps home.
    void BackHome();
    /// The real entry is picked up under the finger.
    void DragItemTestPlay();
    /// Finds the content, follows page turns of a paged table and stands on the real entry.
    void EditorInit();

  private:
    void FindContent();
    void PullOut();
    bool hooked_ = false;
    bool pulledOut_ = false;  // this drag ended in a pull, not a tap
};

}  // namespace seaside
