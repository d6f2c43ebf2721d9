#pragma once
// Added to the first flare of the sky: `time` seconds after its first frame it nearly stops and
// hovers (no gravity) with the tutorial hand on it, until the child taps it.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class XinHaoDanTeach : public sea::Component {
  public:
    float time = 1.5f;
    /// Not used.
    float gravityOld = 0;

    /// Schedules the hover.
    void OnFirstFrame() override;
    /// Slows the flare to a hundredth of its speed without gravity and puts the hand on it.
    void Hover();

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
