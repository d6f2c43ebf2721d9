#pragma once
// Moves a corner node clear of a screen notch on its first frame. A screen counts as notched
// when its aspect ratio is above 2 or below 0.5.
#include "platform/core/Component.h"
#include "ui/Direction.h"

namespace seaside {

class UIMargin : public sea::Component {
  public:
    /// The edge the node keeps away from.
    Direction direction = Direction::Up;

    /// True for a notched screen of that size.
    static bool IsNotched(int screenWidth, int screenHeight);
    /// On a notched screen: Left +64 on x, Right -64 on x, Up -25 on y, Down +64 on y.
    void OnFirstFrame() override;
};

}  // namespace seaside
