#pragma once
// A net that scoops: it swings to 20 degrees and back past its rest to -9; AnimStop settles it at 0.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class WangCtrl : public sea::Component {
  public:
    /// The net; it turns about its own z axis.
    sea::Ref<sea::Node> n0;
    /// The running turn.
    sea::TweenRef tweener1;
    /// Seconds of each half of the scoop.
    float time = 0.1f;

    /// The scoop: 20 degrees, then -9.
    void AnimPlay();
    /// Back to 0 degrees.
    void AnimStop();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
