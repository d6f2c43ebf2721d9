/*
 * Shifts a node's anchored position inwards once, by a fixed amount for its edge, when the screen
 * is unusually long.
 */
#include "ui/UIMargin.h"

#include "platform/core/Node.h"
#include "platform/ui/Screen.h"

namespace seaside {

bool UIMargin::IsNotched(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return false;
    // Both limits are exclusive: 2000 x 1000 gives exactly 2 and does not count, while 2200 x 1000
    // gives 2.2 and does.
    const float ratio = float(screenWidth) / float(screenHeight);
    return ratio > 2.0f || ratio < 0.5f;
}

void UIMargin::OnFirstFrame() {
    if (!IsNotched(sea::Screen::Width(), sea::Screen::Height())) return;
    sea::Node& self = GetNode();
    sea::Vec2 p = self.AnchoredPosition();
    switch (direction) {
        case Direction::Left:
            p.x += 64;
            break;
        case Direction::Right:
            p.x -= 64;
            break;
        case Direction::Up:
            p.y -= 25;
            break;  // the top needs less room than the sides
        case Direction::Down:
            p.y += 64;
            break;
        // No edge to keep clear of, so the position is not written.
        case Direction::Null:
            return;
    }
    self.SetAnchoredPosition(p);
}

}  // namespace seaside
