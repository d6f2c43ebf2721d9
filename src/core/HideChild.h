#pragma once
// Fades out the direct children of its node whenever the node's ViewItemDisplay finishes a
// show or a hide: each child's canvas group (added when missing) goes to alpha 0 in 0.2 s.
#include "platform/core/Component.h"

namespace seaside {

class HideChild : public sea::Component {
  public:
    /// Seconds the children take to fade out.
    static constexpr float kFadeSeconds = 0.2f;

    /// Listens to the finish of the ViewItemDisplay on the node (logged when there is none).
    void OnFirstFrame() override;
    /// Fades every direct child to alpha 0.
    void FadeChildren();
};

}  // namespace seaside
