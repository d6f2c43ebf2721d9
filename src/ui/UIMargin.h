#pragma once
// Moves a corner node clear of a screen notch. A screen counts as notched when its aspect ratio is
// above 2 or below 0.5. Applied on the first frame and again whenever the screen changes size (the
// previous offset is taken back first, so the node never drifts).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/Direction.h"

namespace seaside {

class UIMargin : public sea::Component {
  public:
    /// The edge the node keeps away from.
    Direction direction = Direction::Up;

    /// True for a notched screen of that size.
    static bool IsNotched(int screenWidth, int screenHeight);
    /// The move on a notched screen: Left +64 on x, Right -64 on x, Up -25 on y, Down +64 on y.
    static sea::Vec2 OffsetFor(Direction direction);
    /// Applies the offset the screen calls for.
    void OnFirstFrame() override;
    /// Applies it again after the screen changed size.
    void OnTick() override;

  private:
    void Apply();

    sea::Vec2 applied_{};
    sea::Vec2 appliedFor_{};
};

}  // namespace seaside
