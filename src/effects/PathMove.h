#pragma once
// Sequence step: runs the path animation on its node and advances once per run, when the path
// completes or when `duration` has passed, whichever comes first.
#include "effects/PathAnimation.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class PathMove : public UIInteractiveItem {
  public:
    /// Seconds until the step advances; negative: the path's own duration (read by Init).
    float duration = -1;

    /// Takes over the path's completion event and fills in the duration.
    void Init() override;
    /// true: restarts the path from its start and schedules the advance; false: only disables.
    void SetEnable(bool value) override;
    /// Advances the sequence, the first time only in each run.
    void NextStep() override;

  private:
    sea::Ref<PathAnimation> path_;
    bool advanced_ = true;
};

}  // namespace seaside
