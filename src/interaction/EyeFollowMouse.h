#pragma once
// A pupil that looks at the finger: while the pointer is held, its anchored position points
// towards it, scaled per axis by xMax and yMax, unless the finger is within 30 canvas units;
// otherwise it rests at defsultPos.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {
class Canvas;
}

namespace seaside {

class EyeFollowMouse : public sea::Component {
  public:
    /// Only xMax and yMax are used.
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    /// The resting anchored position.
    sea::Vec2 defsultPos{};
    /// The nearest parent canvas, found at the first frame.
    sea::Ref<sea::Canvas> canvas;

    /// Finds the nearest parent canvas ("Missing Canvas" when none; the pupil then stays still).
    void OnFirstFrame() override;
    /// Looks towards the held pointer, or rests.
    void OnTick() override;
};

}  // namespace seaside
