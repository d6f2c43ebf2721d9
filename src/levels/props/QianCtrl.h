#pragma once
// Tongs that snap: the jaws open to -20/20 degrees and close to 9/-9; AnimStop opens them to 0.
// A stop drops whatever part of the snap is still to come.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class QianCtrl : public sea::Component {
  public:
    /// The two jaws; each turns about its own z axis.
    sea::Ref<sea::Node> n0;
    sea::Ref<sea::Node> n1;
    /// The running turns of n0 and n1.
    sea::TweenRef tweener1;
    sea::TweenRef tweener2;
    /// Seconds of each half of the snap.
    float time = 0.1f;

    /// The snap: open, then (when n0 is open) closed.
    void AnimPlay();
    /// Both jaws back to 0 degrees.
    void AnimStop();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
