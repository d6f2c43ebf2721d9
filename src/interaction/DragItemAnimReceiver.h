#pragma once
// A target-side receiver without behaviour: scene data may wire a launcher's node to it.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class DragItemAnimReceiver : public sea::Component {
  public:
    /// Takes the launcher's node; no effect.
    void AnimPlay(sea::Node*) {}
};

}  // namespace seaside
