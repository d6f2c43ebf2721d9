#pragma once
// The continuous-mode target that shows its progress on the level's progress bar: the bar
// appears from zero at the first unit, follows value, and hides 0.2 s after completion. Every
// such target shares one bar, so it jumps between their values. Without a bar it still counts.
#include "interaction/DragItemContinuousAnimBase.h"
#include "platform/core/Object.h"

namespace seaside {

class ProgressBar;

class DragItemContinuousAnim : public DragItemContinuousAnimBase {
  public:
    /// The bar; the level bar (ProgressBar::Instance) when unset.
    sea::Ref<ProgressBar> progressBar;

    /// Takes the level bar when no bar is configured.
    void OnFirstFrame() override;
    /// The base unit, shown on the bar; true once complete.
    bool Action1Time(DragItem* dragItem) override;
};

}  // namespace seaside
