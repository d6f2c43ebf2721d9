/*
 * Turns a pointer press on the node into a log line and an event.
 */
#include "interaction/PointerDown.h"

#include "platform/core/Log.h"

namespace seaside {

void PointerDown::OnPointerDown(sea::PointerEventData&) {
    sea::Log::Info("Pointer down");
    trigger.Invoke();
}

}  // namespace seaside
