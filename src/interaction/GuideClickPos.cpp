/*
 * Writes one log line per pointer enter and ignores the event data.
 */
#include "interaction/GuideClickPos.h"

#include "platform/core/Log.h"

namespace seaside {

void GuideClickPos::OnPointerEnter(sea::PointerEventData&) {
    sea::Log::Info("Pointer enter");
}

}  // namespace seaside
