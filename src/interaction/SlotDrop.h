#pragma once
// What the two drop-into-a-slot reactions share: an item shown before it takes drags, and the
// start of a drop (the item frozen and sliding onto its slot, a second drop refused meanwhile).
#include <functional>
#include <string>

namespace sea {
class Component;
class Node;
}  // namespace sea

namespace seaside {

class DragItem;

class SlotDrop {
  public:
    /// How long the item slides onto its slot.
    static constexpr float kSlideSeconds = 0.25f;

    /// Shows the owner node's ViewItemDisplay and lets `item` take drags `showSeconds` later;
    /// at once when the node has no display.
    static void PlayItem(sea::Component& owner, DragItem& item, float showSeconds);
    /// Freezes `item`, slides it onto `slot`, sets `dropping` and runs `afterSlide` once the slide
    /// is over. Refused (a warning naming `who`, false) while `dropping` is already set.
    static bool Begin(sea::Component& owner, const std::string& who, DragItem& item, sea::Node* slot, bool& dropping,
                      std::function<void()> afterSlide);
};

}  // namespace seaside
