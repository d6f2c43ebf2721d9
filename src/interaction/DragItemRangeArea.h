#pragma once
// Keeps the node's world x and y inside the rectangle of two corner nodes, after the frame's
// movements.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItemRangeArea : public sea::Component {
  public:
    sea::Ref<sea::Node> leftTop;
    sea::Ref<sea::Node> rightBottom;

    /// Clamps x to [leftTop.x, rightBottom.x] and y to [rightBottom.y, leftTop.y]; z unchanged.
    void OnLateTick() override;
    /// A clamp that is defined for bounds in either order (below lo: lo, else above hi: hi).
    static float ClampLoose(float v, float lo, float hi);
};

}  // namespace seaside
