/*
 * Reveals the grilled skewers in list order, with count as the index of the next one.
 */
#include "levels/level2/PanFinishCtrl.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/MyUGUI.h"

namespace seaside {

void PanFinishCtrl::OnFirstFrame() {
    for (auto& item : items) MyUGUI::FadeImmediate(item.Get(), 0.0f);
}

void PanFinishCtrl::Add() {
    // With four items, calls one to four show indexes 0 to 3; a fifth logs an error and still
    // raises count.
    if (count >= 0 && count < int(items.size()))
        MyUGUI::FadeImmediate(items[size_t(count)].Get(), 1.0f);
    else
        sea::Log::Error("PanFinishCtrl " + GetNode().Name() + ": no item " + std::to_string(count) + " of " +
                        std::to_string(items.size()) + " to show");
    ++count;
}

}  // namespace seaside
