/*
 * Sends a message on enabling and leaves the sequence waiting for GoOn, or advances immediately
 * without a target.
 */
#include "ui/CallExternalMethod.h"

namespace seaside {

void CallExternalMethod::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    if (messageInfo.TargetGO) {
        messageInfo.SendMessage();
    } else {
        NextStep();
    }
}

}  // namespace seaside
