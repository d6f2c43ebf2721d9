#pragma once
// Lays the entries of a list's content one after another, the way the simple lists need it:
// the active children of the content, each at its own size, from the top down (vertical) or
// from the left (horizontal), and the content grown or shrunk along that axis to hold them
// (when its anchors do not stretch it along that axis). Also the list's position along its axis,
// read and set through its scrollbar.
namespace sea {
class Node;
class ScrollRect;
}  // namespace sea

namespace seaside {

class ListLayout {
  public:
    /// Stacks the content's active children along the axis with `spacing` UI units between them.
    static void Stack(sea::Node& content, bool vertical, float spacing = 0);
    /// The list's position along an axis, 0..1 (0 bottom / left): its scrollbar's value, or the
    /// scroll view's own normalized position when it has no scrollbar; 0 without a scroll view.
    static float ScrollValue(const sea::ScrollRect* scroll, bool vertical);
    /// Moves the list to a position along an axis, through its scrollbar when it has one.
    static void SetScrollValue(sea::ScrollRect* scroll, bool vertical, float value);
};

}  // namespace seaside
