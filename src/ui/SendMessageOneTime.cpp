/*
 * Issues the message first; NextStep() then advances only if this step is still the running one.
 */
#include "ui/SendMessageOneTime.h"

#include "core/MyMessage.h"

namespace seaside {

void SendMessageOneTime::Play() {
    SetEnable(true);
    if (triggerGO) MyMessage::SendMessageOneTime(triggerGO, messageName);
    NextStep();
}

}  // namespace seaside
