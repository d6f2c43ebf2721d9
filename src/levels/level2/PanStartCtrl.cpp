/*
 * Plays the raw skewers' sequences in list order, with count as the next index.
 */
#include "levels/level2/PanStartCtrl.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void PanStartCtrl::StartNext() {
    // Running past the end is silent, because KaoYuCtrl::MoveEnd asks for another skewer even in
    // the round that ends the stage.
    if (count >= 0 && count < int(items.size())) {
        sea::Node* item = items[size_t(count)].Get();
        if (auto* sequence = item ? item->GetComponent<UIInteractiveManager>() : nullptr)
            sequence->Play();
        else
            sea::Log::Error("PanStartCtrl " + GetNode().Name() + ": item " + std::to_string(count) +
                            " has no UIInteractiveManager");
    }
    ++count;
}

}  // namespace seaside
