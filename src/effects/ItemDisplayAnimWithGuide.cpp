/*
 * Fades an optional outline between alpha 1 and 0; with xuXian unset, both calls only log.
 */
#include "effects/ItemDisplayAnimWithGuide.h"

#include "platform/core/Log.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemDisplayAnimWithGuide::ShowGuide() {
    sea::Log::Info("ShowGuide");
    if (xuXian) MyUGUI::Fade(xuXian.Get(), 1.0f, 0.25f);
}

void ItemDisplayAnimWithGuide::HideGuide() {
    sea::Log::Info("HideGuide");
    if (xuXian) MyUGUI::Fade(xuXian.Get(), 0.0f, 0.25f);
}

}  // namespace seaside
