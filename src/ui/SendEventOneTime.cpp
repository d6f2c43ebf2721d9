/*
 * Enables itself before advancing, because NextStep() ignores a step that is not enabled.
 */
#include "ui/SendEventOneTime.h"

#include "platform/core/Log.h"

namespace seaside {

void SendEventOneTime::Play() {
    SetEnable(true);
    if (!triggerGO) sea::Log::Info("triggerGO is null");
    NextStep();
}

}  // namespace seaside
