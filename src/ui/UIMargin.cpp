/*
 * Polls the screen size and, when it changes, swaps the node's old notch offset for the new one.
 */
#include "ui/UIMargin.h"

#include "platform/core/Node.h"
#include "platform/ui/Screen.h"

namespace seaside {

bool UIMargin::IsNotched(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return false;
    const float ratio = float(screenWidth) / float(screenHeight);
    // Both bounds are strict: 2000x1000 gives exactly 2 and is not notched, 2400x1080 gives 2.22
    // and is.
    return ratio > 2.0f || ratio < 0.5f;
}

sea::Vec2 UIMargin::OffsetFor(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return {64, 0};
        case Direction::Right:
            return {-64, 0};
        case Direction::Up:
            return {0, -25};  // the top needs less room than the sides
        case Direction::Down:
            return {0, 64};
        case Direction::Null:
            break;
    }
    return {};
}

void UIMargin::OnFirstFrame() {
    Apply();
}

void UIMargin::OnTick() {
    // A direction changed at run time takes effect only at the next size change.
    if (sea::Screen::Size() != appliedFor_) Apply();
}

void UIMargin::Apply() {
    appliedFor_ = sea::Screen::Size();
    const sea::Vec2 offset =
        IsNotched(sea::Screen::Width(), sea::Screen::Height()) ? OffsetFor(direction) : sea::Vec2{};
    if (offset == applied_) return;
    sea::Node& self = GetNode();
    // Works from the current position, so moves made elsewhere survive; leaving a notched Up
    // layout adds 25 back to y.
    self.SetAnchoredPosition(self.AnchoredPosition() - applied_ + offset);
    applied_ = offset;
}

}  // namespace seaside
