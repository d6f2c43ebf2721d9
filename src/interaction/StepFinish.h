#pragma once
// Groups the targets of one level step: counts the finished ones, drives the progress bar and
// sends finishMessage (with "hecai") once all are finished, and again on any later check.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class ItemFinish;
class ProgressBar;

class StepFinish : public sea::Component {
  public:
    /// Every ItemFinish below, inactive ones included, gathered on the first frame.
    std::vector<sea::Ref<ItemFinish>> items;
    MyMessage finishMessage;
    sea::Ref<ProgressBar> progressBar;

    void OnFirstFrame() override;
    /// Updates the bar to finished / all; reports the step when all are finished. A step without
    /// targets reports nothing.
    void FinishCheck();
};

}  // namespace seaside
