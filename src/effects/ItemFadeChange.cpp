/*
 * Cross-fades two nodes with tweens of equal length and prepares their starting alphas.
 */
#include "effects/ItemFadeChange.h"

#include "ui/MyUGUI.h"

namespace seaside {

void ItemFadeChange::Play() {
    MyUGUI::Fade(itemOld.Get(), 0.0f, 0.5f);
    MyUGUI::Fade(itemNew.Get(), 1.0f, 0.5f);
}

void ItemFadeChange::EditorInit() {
    // One missing reference makes both be looked up, replacing the one already set.
    if (!itemNew || !itemOld) {
        itemNew = GetNode().FindChild("new");
        itemOld = GetNode().FindChild("old");
    }
    if (!itemNew || !itemOld) return;
    MyUGUI::FadeImmediate(itemOld.Get(), 1);
    MyUGUI::FadeImmediate(itemNew.Get(), 0);
}

}  // namespace seaside
