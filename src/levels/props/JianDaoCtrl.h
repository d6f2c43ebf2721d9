#pragma once
// Scissors that snip: three snips half a second apart ("shua" each), the blades opening to
// -30/30 degrees and closing to 14/-14, then both blades back to 0 at 1.5 s.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class JianDaoCtrl : public sea::Component {
  public:
    /// The two blades; each turns about its own z axis.
    sea::Ref<sea::Node> item1;
    sea::Ref<sea::Node> item2;

    /// Snips at 0, 0.5 and 1 s, and closes at 1.5 s.
    void PlayAnim();
    /// One snip: open over 0.3 s, then close over 0.2 s.
    void Anim1();
    /// Both blades back to 0 degrees over 0.2 s.
    void AnimEnd();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
