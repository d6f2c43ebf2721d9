#pragma once
// A step that calls a named method on another node, then advances.
#include <string>

#include "platform/core/Node.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class SendMessageOneTime : public UIInteractiveItem {
  public:
    sea::Ref<sea::Node> triggerGO;
    std::string messageName = "Play";

    /// Calls messageName (no argument) on triggerGO's components when set, then advances.
    void Play() override;
};

}  // namespace seaside
