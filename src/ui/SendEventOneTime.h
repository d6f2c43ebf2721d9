#pragma once
// A step that holds a target and an event name but only checks the target and advances.
#include <string>

#include "platform/core/Node.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class SendEventOneTime : public UIInteractiveItem {
  public:
    sea::Ref<sea::Node> triggerGO;
    std::string eventName = "Play";

    /// Logs "triggerGO is null" without a target; advances either way.
    void Play() override;
};

}  // namespace seaside
