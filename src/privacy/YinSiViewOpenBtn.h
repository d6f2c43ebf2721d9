#pragma once
// A button that asks the native plugin to show its own privacy text (the ad manager's YinSi).
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class YinSiViewOpenBtn : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Raised by Finish().
    sea::SceneEvent finEvent;

    /// Wires the button of the node.
    void OnFirstFrame() override;
    /// Nothing.
    void Play() {}
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
