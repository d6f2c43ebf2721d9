#pragma once
// A signal flare flying across the evening sky: it whistles, points along its arc, and when the
// child presses it, it bursts ("嘣") into a glow that fades and is gone 4.5 s later. A missed
// flare is removed once it is well past the right edge of the view or a screen height below it.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class XinHaoDan2Ctrl : public sea::Component {
  public:
    /// The flare picture.
    sea::Ref<sea::Node> xinhaodan;
    /// The burst.
    sea::Ref<sea::Node> effect1;
    /// The glow that follows the burst.
    sea::Ref<sea::Node> effect2;

    /// A press bursts it; the whistle.
    void OnFirstFrame() override;
    /// Points its right direction along its velocity while it falls; removes it once it has fallen
    /// out of sight.
    void OnTick() override;
    void OnDestroyed() override;

    /// The burst, once.
    void Bang();

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);

  private:
    bool FellOutOfSight() const;
    sea::Ref<sea::Component> relay_;
    int listener_ = -1;
    bool burst_ = false;
};

}  // namespace seaside
