/*
 * Sends the step's configured message, or nothing when no target is set.
 */
#include "ui/UIInteractiveTriggerItem.h"

#include "core/MyMessage.h"

namespace seaside {

void UIInteractiveTriggerItem::SendEvent() {
    if (triggerGO) MyMessage::SendMessageOneTime(triggerGO, triggerEventName);
}

}  // namespace seaside
