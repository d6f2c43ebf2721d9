#pragma once
// A step that calls a named method on another node when told to (SendEvent); it advances
// only when something calls its NextStep().
#include <string>

#include "platform/core/Node.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class UIInteractiveTriggerItem : public UIInteractiveItem {
  public:
    sea::Ref<sea::Node> triggerGO;
    std::string triggerEventName = "Play";

    /// Calls triggerEventName (no argument) on triggerGO's components, when set.
    virtual void SendEvent();
};

}  // namespace seaside
