#pragma once
// A sequence step that hands over from one sequence to another: it finishes endItem's sequence,
// starts startItem's, and moves on.
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class ItemRelay : public UIInteractiveItem {
  public:
    /// Carries the sequence that is finished.
    sea::Ref<sea::Node> endItem;
    /// Carries the sequence that is started.
    sea::Ref<sea::Node> startItem;

    /// Enabling does the hand-over, logs "ItemRelay finish" and moves on.
    void SetEnable(bool value) override;
};

}  // namespace seaside
